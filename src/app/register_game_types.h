#pragma once

/// Adds the classes that data may name, folder by folder, to the type registry: everything the start-up list, the
/// configs and the saves can mention. Called once, before anything reads data.
void RegisterGameTypes();

/*
 * Makes the reporter and the context updater known to TypeRegistry, so one call covers both crash
 * classes.
 */
#include "monetization/crash/register_crash_types.h"

#include "engine/reflect/type_registry.h"
#include "monetization/crash/crashlytics_context_updater.h"
#include "monetization/crash/firebase_crashlytics_reporter.h"

void Analytics::RegisterCrashTypes() {
    TypeRegistry::Add<FirebaseCrashlyticsReporter>();
    TypeRegistry::Add<CrashlyticsContextUpdater>();
}

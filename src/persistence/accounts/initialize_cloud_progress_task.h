#pragma once

#include "persistence/save/initialize_progress_task.h"

namespace Velmora::CloudSaveProgress {

/// The start-up entry of a game whose signed-in players keep their progress in the platform's cloud too: the device's
/// save services and the cloud storage. It loads the save folder, synchronises with the cloud, merges the two (or
/// moves the guest's progress into the account), and only then starts the save service, so that every record it
/// reads already holds the cloud's progress.
class InitializeCloudProgressTask final : public Velmora::SaveProgress::InitializeProgressTask {
public:
    std::string Name() const override { return "Initialize cloud progress"; }
    void Bind() override;
    Task<> Execute() override;

    BOOST_DESCRIBE_CLASS(InitializeCloudProgressTask, (Velmora::SaveProgress::InitializeProgressTask), (), (), ())
};

}  // namespace Velmora::CloudSaveProgress

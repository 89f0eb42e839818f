#pragma once

#include <cstdint>
#include <vector>

#include "common/initialization/initializable_async.h"
#include "engine/core/object.h"

namespace Velmora::SaveProgress {
class IProgressStorage;
class ILocalProgressStorage;
class IExternalProgressStorage;
}  // namespace Velmora::SaveProgress
namespace Velmora::Auth {
class IAuthManager;
}

namespace Velmora::CloudSaveProgress {

/// Runs once at start-up, after sign-in and before the save service reads: copies the newer of the device's and the
/// cloud's progress over the other, or moves the guest's progress into an account that has none anywhere yet.
class CloudProgressUpdater final : public Object, public IInitializableAsync {
public:
    /// One side of the comparison.
    struct ProgressSource {
        /// Null when there is no active cloud storage.
        Velmora::SaveProgress::IProgressStorage* Storage = nullptr;
        /// The side holds the save service's own record "Saves".
        bool HasData = false;
        /// That record's "Revision"; 0 without one, or when it is not readable.
        std::int64_t Revision = 0;
    };

    void Inject(Injector& inject) override;
    /// All of it happens before the task is returned.
    Task<> Initialize() override;

    static ProgressSource SourceOf(Velmora::SaveProgress::IProgressStorage* storage);

private:
    void MoveGuestProgress(Velmora::SaveProgress::IProgressStorage* external);
    void Synchronize(const ProgressSource& local, const ProgressSource& external);

    Velmora::SaveProgress::ILocalProgressStorage* _localStorage = nullptr;
    std::vector<Velmora::SaveProgress::IExternalProgressStorage*> _externalStorages;
    Velmora::Auth::IAuthManager* _authManager = nullptr;
};

}  // namespace Velmora::CloudSaveProgress

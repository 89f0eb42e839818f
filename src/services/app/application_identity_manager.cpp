#include "services/app/application_identity_manager.h"

#include "publisher-common/identity/application_identity.h"

Task<> ApplicationIdentityManager::Initialize() {
    auto result = co_await Corvane::Application::Identity::ApplicationIdentity::RequestAsync();
    if (result->IsSuccess())
        _cuid = result->Result();
    else
        _cuid.reset();
}

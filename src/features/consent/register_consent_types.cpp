/*
 * Enters the consent feature's settings, texts, flow steps, start-up task and scene components in
 * the type registry with one call. The list is kept by hand, so a new class needs both its include
 * and its Add line here.
 */
#include "features/consent/register_consent_types.h"

#include "engine/reflect/type_registry.h"
#include "features/consent/att_step.h"
#include "features/consent/cmp_step.h"
#include "features/consent/consent_forms.h"
#include "features/consent/gdpr_step.h"
#include "features/consent/gdpr_window_controller.h"
#include "features/consent/header_block_controller.h"
#include "features/consent/hindi_block_controller.h"
#include "features/consent/hindi_glyph.h"
#include "features/consent/init_step.h"
#include "features/consent/prewarmed_att_step.h"
#include "features/consent/settings_cmp_main_thread_callback_dispatcher.h"
#include "features/consent/settings_cmp_step.h"
#include "features/consent/test_user_consent.h"
#include "features/consent/user_consent_initialization_task.h"
#include "features/consent/user_consent_localization.h"
#include "features/consent/user_consent_settings.h"

void Consent::RegisterTypes() {
    TypeRegistry::Add<UCM::UserConsentSettings>();
    TypeRegistry::Add<UCM::UserConsentLocalization>();
    // The localization keeps a list of these language entries, so the entry type is registered
    // next to its owner.
    TypeRegistry::Add<UCM::UserConsentLanguage>();
    TypeRegistry::Add<UCM::Steps::InitStep>();
    TypeRegistry::Add<UCM::Steps::GdprStep>();
    TypeRegistry::Add<UCM::Steps::CmpStep>();
    TypeRegistry::Add<UCM::Steps::AttStep>();
    // Registered as a type of its own beside AttStep; neither line covers the other, so dropping
    // one removes that step from the registry.
    TypeRegistry::Add<UCM::Steps::PrewarmedAttStep>();
    TypeRegistry::Add<UCM::Steps::SettingsCmpStep>();
    TypeRegistry::Add<UCM::UserConsentInitializationTask>();
    TypeRegistry::Add<UCM::ConsentForms>();
    TypeRegistry::Add<UCM::GDPRWindowController>();
    TypeRegistry::Add<UCM::HeaderBlockController>();
    TypeRegistry::Add<UCM::HindiBlockController>();
    TypeRegistry::Add<UCM::SettingsCMPMainThreadCallbackDispatcher>();
    TypeRegistry::Add<UCM::TestUserConsent>();
    TypeRegistry::Add<UCM::HindiGlyph>();
}

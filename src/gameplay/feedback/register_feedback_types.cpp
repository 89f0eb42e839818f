#include "gameplay/feedback/register_feedback_types.h"

#include "engine/reflect/type_registry.h"
#include "gameplay/feedback/emoji_view.h"
#include "gameplay/feedback/indicator.h"
#include "gameplay/feedback/indicator_object_pool.h"
#include "gameplay/feedback/off_screen_indicator.h"
#include "gameplay/feedback/on_became_visible_helper.h"
#include "gameplay/feedback/pop_up_text_control.h"
#include "gameplay/feedback/progress_bar_control.h"
#include "gameplay/feedback/target.h"

void GameplayFeedback::RegisterTypes() {
    TypeRegistry::Add<Target>();
    TypeRegistry::Add<Indicator>();
    TypeRegistry::Add<EmojiView>();
    TypeRegistry::Add<OffScreenIndicator>();
    TypeRegistry::Add<ArrowObjectPool>();
    TypeRegistry::Add<BoxObjectPool>();
    TypeRegistry::Add<ProgressBarControl>();
    TypeRegistry::Add<PopUptextControl>();
    TypeRegistry::Add<OnBecameVisibleHelper>();
}

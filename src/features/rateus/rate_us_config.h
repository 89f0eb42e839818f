#pragma once

#include "engine/reflect/describe.h"
#include "services/configs/config.h"

/// When the game asks for a store rating: its own five-star window after a level, and the platform's review prompt
/// every few games. The rate-us service reads it bounded, and uses these defaults when the collection holds none.
class RateUsConfig final : public Velmora::Configs::TypedConfig {
public:
    bool EnableWindow = true;
    bool EnableNativeReview = true;
    /// While the games are fewer than `NativeReviewEarlyMaxGamesExclusive`, the prompt comes on every multiple of this.
    int NativeReviewEarlyModulo = 5;
    int NativeReviewEarlyMaxGamesExclusive = 10;
    /// After that, on every multiple of this.
    int NativeReviewRegularModulo = 10;
    /// Levels completed in this run of the game before the window may show.
    int WindowMinimalSessionLength = 5;
    /// Shows in all, over the player's whole life.
    int WindowMaximumShowsCount = 3;
    /// Whole days between two shows.
    int WindowMinDaysBetweenShows = 1;
    /// The rating, exactly, that sends the player on to the store's page.
    int RateThresholdForStoreRedirect = 5;

    BOOST_DESCRIBE_CLASS(RateUsConfig, (Velmora::Configs::TypedConfig),
                         (EnableWindow, EnableNativeReview, NativeReviewEarlyModulo, NativeReviewEarlyMaxGamesExclusive,
                          NativeReviewRegularModulo, WindowMinimalSessionLength, WindowMaximumShowsCount,
                          WindowMinDaysBetweenShows, RateThresholdForStoreRedirect),
                         (), ())
};

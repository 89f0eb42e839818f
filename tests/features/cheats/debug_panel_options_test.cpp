/*
 * Checks how the properties of an options container become rows in the debug panel and how a
 * change travels to listeners. One test adds a container by hand and taps its rows; the other lets
 * the cheat manager's initialization make the game's container and notes who hears a change, and
 * in which order.
 */
#include "features/cheats/debug_panel_options.h"
#include "cheat_test_fixture.h"
#include "features/cheats/debug_panel_window.h"

namespace {

using namespace Quorrel::Cheats;

/// A container with a stepped, bounded number and a read-only text.
class CarOptions final : public Object, public IDebugOptionsContainer {
public:
    // The lambdas capture `this`, so rows made from these properties may be read or tapped only
    // while the container lives. "lap" comes first and has no setter, so the test can see both the
    // sorting and the read-only flag.
    std::vector<DebugProperty> Properties() override {
        return {
            {.name = "lap", .category = "Car", .get = [this] { return std::to_string(lap); }, .attributes = {}},
            {.name = "speed",
             .category = "Car",
             .get = [this] { return std::to_string(speed); },
             .set = [this](const std::string& text) { speed = std::stoi(text); },
             .attributes = {DebugPanelOptions::DisplayNameAttribute{{"Top speed"}},
                            DebugPanelOptions::IncrementAttribute{{5}},
                            DebugPanelOptions::NumberRangeAttribute{{0, 20}}, DebugPanelOptions::SortAttribute{{-1}}}}};
    }
    Event<const std::string&>& PropertyChanged() override { return changed; }

    int lap = 3;
    int speed = 10;
    Event<const std::string&> changed;
};

TEST(DebugPanelContainers, PropertiesBecomeRowsThatFollowTheirAttributesAndTheirChanges) {
    DebugPanel panel;
    CarOptions car;
    panel.AddOptions(car);

    const std::vector<DebugOptionPtr> rows = panel.OptionsOf("Car");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->name, "Top speed") << "the sort priority puts it first, under its display name";
    EXPECT_EQ(rows[1]->name, "lap");
    EXPECT_TRUE(rows[1]->IsReadOnly());

    std::vector<int> seen;
    for (int tap = 0; tap < 4; tap++) {
        DebugPanelWindow::Tap(*rows[0]);
        seen.push_back(car.speed);
    }
    // From 10 in steps of 5 come 15 and 20, the top of the range. The next step would give 25, so
    // the row restarts at 0 and then goes on to 5.
    EXPECT_EQ(seen, (std::vector<int>{15, 20, 0, 5})) << "counts up by its step and starts again past the top";
    // Without a setter a tap has nothing to write, so the value stays at 3.
    DebugPanelWindow::Tap(*rows[1]);
    EXPECT_EQ(car.lap, 3);

    int redraws = 0;
    panel.OnChanged().Add([&] { redraws++; });
    // Raised by hand, without changing a value: the panel listens to the container's event and
    // answers with one change of its own.
    car.changed("lap");
    EXPECT_EQ(redraws, 1);
}

TEST_F(CheatTest, TheGamesOptionsContainerIsMadeAtStartAndRaisesBothChangeEventsInTurn) {
    // No container is current until the cheat manager has been initialized, which is why the
    // binding comes before the start.
    EXPECT_FALSE(DebugPanelOptions::Current());
    Container& services = Engine::Services();
    services.Bind<DebugPanelOptions>();
    services.Bind<CheatManager>();
    engine.Start();
    Await(services.Resolve<CheatManager>().Initialize());

    DebugPanelOptions* options = DebugPanelOptions::Current();
    ASSERT_TRUE(options);
    std::vector<std::string> heard;
    options->OnChanged().Add([&](DebugPanelOptions& sender, const std::string& name) {
        heard.push_back((&sender == options ? "sender " : "other ") + name);
    });
    options->PropertyChanged().Add([&](const std::string& name) { heard.push_back("standard " + name); });
    Panel().OnChanged().Add([&] { heard.push_back("panel"); });

    options->OnPropertyChanged("Volume");
    // The order counts as well: the container's own event with the container as its sender, then
    // the panel's, then the test's listener on the standard event.
    EXPECT_EQ(heard, (std::vector<std::string>{"sender Volume", "panel", "standard Volume"}));
}

}  // namespace

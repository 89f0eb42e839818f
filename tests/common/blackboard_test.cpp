/*
 * Checks the blackboard, a set of named and typed variables, with its change events, its pools and
 * its JSON form. Variables can be made on demand or rented, and disposing a board returns the
 * rented ones to their pool. The converter writes each variable with a type tag, and reading uses
 * that tag to restore the type.
 */
#include "common/blackboard/blackboard.h"

#include <gmock/gmock.h>

#include "common/blackboard/blackboard_json_converter.h"
#include "common/events/observable_extensions.h"
#include "engine/json/json_exception.h"
#include "engine/scene/scene_object.h"

using namespace Velmora::Blackboard;
using namespace Velmora::DisposableActions;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(Blackboard, ReadingAMissingKeyMakesItsVariableButLookingItUpDoesNot) {
    Blackboard board;
    EXPECT_EQ(board.GetValue<int>("laps"), 0);
    EXPECT_TRUE(board.HasVariable("laps"));

    // A lookup by name alone returns null for a missing key. The same call with a
    // VariableDefinition, further down, makes the variable.
    EXPECT_EQ(board.GetVariable<int>("fuel"), nullptr);
    std::shared_ptr<Variable<int>> found;
    EXPECT_FALSE(board.TryGetVariable("fuel", found));
    EXPECT_FALSE(board.HasVariable("fuel"));
    EXPECT_NE(board.GetVariable(VariableDefinition<int>("fuel")), nullptr);
    EXPECT_TRUE(board.HasVariable("fuel"));
}

TEST(Blackboard, TypedOperationsRefuseAVariableOfAnotherType) {
    Blackboard board;
    board.SetValue("speed", 12.5f);
    EXPECT_THROW(board.GetVariable<int>("speed"), InvalidCastException);
    // There is no conversion between number types: an int is refused by a float variable, also
    // when it comes in a std::any, and the stored 12.5 stays.
    EXPECT_THROW(board.SetValue("speed", 3), InvalidCastException);
    EXPECT_THROW(board.GetVariable("speed")->SetValue(std::any(3)), InvalidCastException);
    EXPECT_EQ(board.GetValue(VariableDefinition<float>("speed")), 12.5f);
}

TEST(Variable, AnnouncesEveryChangeAlsoToTheSameValue) {
    Variable<int> coins(5);
    std::vector<std::pair<int, int>> heard;
    auto listener = AddListener(coins.OnValueChanged(), [&](const Variable<int>::ChangedInfo& change) {
        heard.emplace_back(change.PreviousValue, change.CurrentValue);
    });
    coins.SetValue(7);
    coins.SetValue(7);
    coins.SetValue(std::any(9));
    EXPECT_THAT(heard, ElementsAre(std::pair(5, 7), std::pair(7, 7), std::pair(7, 9)));

    // The copy has its own value and none of the listeners, so changing it adds no entry and
    // leaves the original at 9.
    auto copy = std::dynamic_pointer_cast<Variable<int>>(coins.Clone());
    copy->SetValue(1);
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_EQ(std::any_cast<int>(coins.GetValue()), 9);
}

TEST(Variable, RentedOnesGoBackToTheirPoolWithoutTheirListeners) {
    auto rented = Variable<std::string>::Rent("cab");
    EXPECT_EQ(rented->Value(), "cab");
    int heard = 0;
    auto listener = AddListener(rented->OnValueChanged(), [&](const auto&) { heard++; });
    rented->Dispose();
    // The pool belongs to the value type and outlives the test. These exact counts hold only while
    // no earlier test in the same process leaves string variables in it.
    EXPECT_EQ(Variable<std::string>::Pool().FreeCount(), 1);

    auto again = Variable<std::string>::Rent("van");
    // The same object comes back with a new value, and the old listener hears nothing of it.
    EXPECT_EQ(again, rented);
    EXPECT_EQ(heard, 0);
    again->Dispose();

    auto made = std::make_shared<Variable<std::string>>("bus");  // made, not rented: no pool takes it
    made->Dispose();
    EXPECT_EQ(Variable<std::string>::Pool().FreeCount(), 1);
}

TEST(Blackboard, DisposingGivesItAndItsVariablesBackEmpty) {
    auto board = Blackboard::Rent();
    board->SetVariable("cash", Variable<double>::Rent(3));
    // The board makes this variable itself instead of renting it, so the double pool holds one
    // free variable after Dispose and not two.
    board->SetValue("made", 1.0);
    board->Dispose();
    EXPECT_EQ(Variable<double>::Pool().FreeCount(), 1);
    auto again = Blackboard::Rent();
    EXPECT_EQ(again, board);
    EXPECT_THAT(again->Variables(), IsEmpty());
}

TEST(BlackboardJsonConverter, WritesEachVariableWithItsTypeAndReadsItBack) {
    Blackboard board;
    board.SetValue("laps", 3);
    board.SetValue<std::string>("city", "Paris");
    const std::string text = BlackboardJsonConverter::Write(board);
    // The entries come out sorted by key, so city stands before laps although laps was set first.
    EXPECT_EQ(text, R"({"city":{"Type":"string,Game","Value":"Paris"},"laps":{"Type":"int,Game","Value":3}})");

    std::shared_ptr<Blackboard> read = BlackboardJsonConverter::Read(text);
    EXPECT_EQ(read->GetValue<int>("laps"), 3);
    EXPECT_EQ(read->GetValue<std::string>("city"), "Paris");
    EXPECT_EQ(read->Variables().size(), 2u);
}

TEST(BlackboardJsonConverter, LeavesOutEngineObjectsAndSkipsWhatIsNotAVariable) {
    BlackboardJsonConverter::RegisterValueType<SceneObject*>();
    SceneObject car("Car");
    Blackboard board;
    board.SetValue<SceneObject*>("car", &car);
    board.SetValue<SceneObject*>("none", nullptr);
    // A variable that points to an engine object is left out as a whole, while one holding a null
    // pointer is written with its type.
    EXPECT_EQ(BlackboardJsonConverter::Write(board), R"({"none":{"Type":"SceneObject*,Game","Value":null}})");

    // Entries without a type and value, here count and name, are skipped. An entry that names an
    // unknown type, as below, makes the whole read fail.
    auto read =
        BlackboardJsonConverter::Read(R"({"count": 5, "name": "x", "flag": {"Type": "bool,Game", "Value": true}})");
    EXPECT_THAT(read->Variables(), testing::SizeIs(1));
    EXPECT_TRUE(read->GetValue<bool>("flag"));
    EXPECT_THROW(BlackboardJsonConverter::Read(R"({"v": {"Type": "Velmora.Nothing,Game", "Value": 1}})"),
                 JsonException);
}

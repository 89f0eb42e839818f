/*
 * Follows a config from sheet cells to a pointer in a record, through a converter that finds or
 * makes the config and then adjusts it. Garage notes TunedCarConverter for its two members, Write
 * parses a sheet and lets a Table fill a Garage, and the converter reads its own members from the
 * same row. The provider is bound as a service because the converter looks ids up there.
 */
#include <optional>

#include "common/tables/parse_field.h"
#include "engine/json/json_options.h"
#include "engine/reflect/type_registry.h"
#include "services/configs/config_collection.h"
#include "services/configs/config_provider.h"
#include "services/configs/register_config_types.h"
#include "services/online-tables/csv_reader.h"
#include "services/online-tables/table.h"
#include "services/online-tables/table_record_converter.h"
#include "support/engine_test.h"

namespace {

struct Car : Velmora::Configs::Config, Velmora::Configs::ISearchableConfig {
    int Tuned = 0;
    BOOST_DESCRIBE_CLASS(Car, (Velmora::Configs::Config, Velmora::Configs::ISearchableConfig), (), (), ())
};

struct Decal : Velmora::Configs::Config, Velmora::Configs::ISearchableConfig {
    BOOST_DESCRIBE_CLASS(Decal, (Velmora::Configs::Config, Velmora::Configs::ISearchableConfig), (), (), ())
};

/// Tunes every car it hands out by the cell next to the id.
struct TunedCarConverter : ConfigConverterOf<Car> {
    int Level = 0;
    // Adds to the config it is given, so repeated conversions of the same live car add up.
    void PopulateConfig(Car& car) override { car.Tuned += Level; }
    static void Annotate(ShapeNotes& notes) {
        // Keeps the notes of the base class, to which the Level column is added.
        ConfigConverter::Annotate(notes);
        notes.Member("Level").Add(ParseField("Level"));
    }
    BOOST_DESCRIBE_CLASS(TunedCarConverter, (ConfigConverterOf<Car>), (Level), (), ())
};

struct Garage {
    Velmora::Configs::Config* First = nullptr;
    Velmora::Configs::Config* Second = nullptr;
    static void Annotate(ShapeNotes& notes) {
        // The key acts as a prefix for the converter's own columns: "First" with "Level" is read
        // from "FirstLevel".
        notes.Member("First").Add(ParseField("First", &TypeOf<TunedCarConverter>()));
        // With these further arguments an unknown id gives a new config instead of none: "blue"
        // becomes a Test.Car with the id "car_blue".
        notes.Member("Second").Add(
            ParseField("Second", &TypeOf<TunedCarConverter>(), false, {"car_", "", "true", "Test.Car"}));
    }
    BOOST_DESCRIBE_CLASS(Garage, (), (First, Second), (), ())
};

class GenericConverterTest : public EngineTest {
protected:
    void SetUp() override {
        Services::RegisterConfigTypes();
        TypeRegistry::Add<Car>("Test.Car");
        TypeRegistry::Add<Decal>("Test.Decal");
        TypeRegistry::Add<TunedCarConverter>("Test.TunedCarConverter");
        auto collection = std::make_shared<Velmora::Configs::ConfigCollection>();
        auto car = std::make_unique<Car>();
        car->Id.Value = "red";
        // Kept for comparison after ownership moves into the collection, as is the decal below.
        this->car = car.get();
        auto decal = std::make_unique<Decal>();
        decal->Id.Value = "stripes";
        this->decal = decal.get();
        collection->Configs.push_back(std::move(car));
        collection->Configs.push_back(std::move(decal));
        provider.Index(collection);
        Engine::Services().BindExisting(provider);
    }

    Garage Write(std::string_view sheet) {
        auto records = CsvReader::ParseRecords(sheet, 0);
        Garage garage;
        // Configs that the converter makes live as long as the table.
        table.emplace(&Engine::Services(), records.at(0), &json);
        table->WriteRecord(&garage, *ShapeOf<Garage>().record);
        return garage;
    }

    Velmora::Configs::ConfigProvider provider;
    Car* car = nullptr;
    Decal* decal = nullptr;
    JsonOptions json;
    std::optional<Table> table;
};

TEST_F(GenericConverterTest, PopulatesOnlyConfigsOfItsOwnClass) {
    // The id finds the live car and level 2 is added to its 0. The cells for Second are empty.
    Garage garage = Write("ID,FirstId,FirstLevel,SecondId,SecondLevel\ng,red,2,,\n");
    EXPECT_EQ(garage.First, car);
    EXPECT_EQ(car->Tuned, 2);

    // "stripes" is a Decal: it is still assigned to First, but level 5 is not applied because the
    // converter tunes cars only, and the red car stays at 2. "blue" is unknown to the provider, so
    // Second gets a new car tuned from 0 to 3.
    garage = Write("ID,FirstId,FirstLevel,SecondId,SecondLevel\ng,stripes,5,blue,3\n");
    EXPECT_EQ(garage.First, decal);
    EXPECT_EQ(car->Tuned, 2);
    auto* made = dynamic_cast<Car*>(garage.Second);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->IdText(), "car_blue");
    EXPECT_EQ(made->Tuned, 3);
    // The new car belongs to the table and is not added to the provider.
    EXPECT_EQ(provider.TryGet("car_blue"), nullptr);
}

TEST(GenericConverter, ConvertsToConfigsOfAnyClass) {
    TunedCarConverter converter;
    // The base class Config is accepted as well as Car, since a member may be declared as either;
    // Object lies outside the configs.
    EXPECT_TRUE(converter.CanConvert(TypeOf<Car>()));
    EXPECT_TRUE(converter.CanConvert(TypeOf<Velmora::Configs::Config>()));
    EXPECT_FALSE(converter.CanConvert(TypeOf<Object>()));
}

}  // namespace

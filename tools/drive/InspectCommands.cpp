/*
 * Lets scripts read components and check them. `get` and `expect` both take a component's fields
 * as JSON from `FieldsOf`; `expect` then follows a path with `Reach` and compares with
 * `Satisfies`. `stats` answers with the driver's own figures and starts them afresh.
 */
#include "drive/Driver.h"
#include "drive/Things.h"

using namespace Engine;

namespace Drive {
namespace {

constexpr double Tolerance = 1e-3;

Json FieldsOf(std::string_view thing, std::string_view typeName) {
    // Several active objects may match, and the first that has the component is used.
    for (const Object* object : FindActive(thing)) {
        const Component* component = FindComponent(*object, typeName);
        if (!component) continue;

        // The cast gives the address of the complete object, whichever base the pointer refers to.
        Json fields = component->ComponentType().WriteFields(dynamic_cast<const void*>(component));
        fields.Set("enabled", component->IsEnabled());
        fields.Set("position", Codec<Vec3>::Write(object->Position()));
        return fields;
    }
    throw Failure(fmt::format("there is no active \"{}\" with a {}", thing, typeName));
}

/// Follows a path such as "position.1" into records and lists.
const Json& Reach(const Json& value, std::string_view path) {
    const std::string step(path.substr(0, path.find('.')));
    const Json* part = value.Find(step);
    // Places in a list are compared as text, so "1" finds the second item and "01" finds none.
    for (std::size_t index = 0; index < value.Items().size(); ++index) {
        if (step == std::to_string(index)) part = &value[index];
    }
    if (!part) throw Failure(fmt::format("there is no \"{}\" in {}", step, value.Dump()));
    return step.size() == path.size() ? *part : Reach(*part, path.substr(step.size() + 1));
}

// Numbers may differ by the tolerance, also within lists, which must be equally long. Records are
// compared exactly, numbers included.
bool IsAlike(const Json& actual, const Json& expected) {
    if (actual.IsNumber() && expected.IsNumber()) return std::abs(actual.AsDouble() - expected.AsDouble()) <= Tolerance;
    if (actual.IsArray() && expected.IsArray()) return std::ranges::equal(actual.Items(), expected.Items(), IsAlike);
    return actual == expected;
}

/// What is expected is a text, any other JSON value, or a bound such as ">5".
bool Satisfies(const Json& actual, const std::string& expected) {
    // Texts come first, so that one such as "<5" or "12" is compared letter by letter and not read
    // as a bound or a number.
    if (actual.IsString()) return actual.AsString() == expected;
    if (!expected.starts_with('<') && !expected.starts_with('>')) return IsAlike(actual, Json::Parse(expected));

    // Borrows the strict number check of `Arguments`, so ">5" gives 5 and ">x" fails. Bounds are
    // exclusive, and a value that is no number meets none.
    const double bound = Arguments({expected.substr(1)}).Number(0);
    return actual.IsNumber() && (expected.starts_with('<') ? actual.AsDouble() < bound : actual.AsDouble() > bound);
}

void Get(Driver& driver, const Arguments& arguments) {
    driver.Answer(FieldsOf(arguments[0], arguments[1]));
}

void Expect(Driver&, const Arguments& arguments) {
    // The fields need a variable of their own, because `Reach` returns a reference into them.
    const Json fields = FieldsOf(arguments[0], arguments[1]);
    const Json& actual = Reach(fields, arguments[2]);
    if (!Satisfies(actual, arguments[3])) throw Failure("it is " + actual.Dump());
}

void Stats(Driver& driver, const Arguments&) {
    driver.Answer(driver.TakeStats());
}

}  // namespace

DRIVE_COMMAND(Get, "get THING TYPE");
DRIVE_COMMAND(Expect, "expect THING TYPE FIELD VALUE");
DRIVE_COMMAND(Stats, "stats");

}  // namespace Drive

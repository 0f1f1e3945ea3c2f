/*
 * Compares the full and short names read from type_info with the expected ones, over nested,
 * templated, unnamed-namespace and built-in types.
 */
#include "Quandrel.Core/Diagnostics/TypeName.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

struct GlobalRecord {};

namespace Quandrel::NamedTypes {

struct Plain {
    struct Part {};
};
// Under the Itanium ABI a mangled name follows its own length, as in 9Vector3D2 and
// 25ALongerNameThanTenLetters, so digits inside a name and lengths of two digits are where a
// reader of such names could go astray.
struct Vector3D2 {};
struct ALongerNameThanTenLetters {};
template <class T>
struct Box {
    // The short name stops at the template's bracket, so this type is called Box, whereas Part in
    // a plain class keeps its own name.
    struct Inner {};
};

namespace {
struct Hidden {};
} // namespace

namespace {

struct Case {
    const std::type_info& Type;
    std::string Full;
    std::string Short;
};

// Loggers are found by these names, so a name read wrongly loses a logger's entries.
TEST(TypeName, NamesAClassByItsNamespacesAndItsOwnName) {
    const std::vector<Case> cases{
        {typeid(GlobalRecord), "GlobalRecord", "GlobalRecord"},
        {typeid(Plain), "Quandrel.NamedTypes.Plain", "Plain"},
        {typeid(Plain::Part), "Quandrel.NamedTypes.Plain.Part", "Part"},
        {typeid(Vector3D2), "Quandrel.NamedTypes.Vector3D2", "Vector3D2"},
        {typeid(ALongerNameThanTenLetters), "Quandrel.NamedTypes.ALongerNameThanTenLetters", "ALongerNameThanTenLetters"},
        {typeid(Box<Plain>), "Quandrel.NamedTypes.Box<Quandrel.NamedTypes.Plain>", "Box"},
        {typeid(Box<Vector3D2>::Inner), "Quandrel.NamedTypes.Box<Quandrel.NamedTypes.Vector3D2>.Inner", "Box"},
        {typeid(Hidden), "Quandrel.NamedTypes.(anonymous namespace).Hidden", "Hidden"},
        {typeid(int), "int", "int"},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(FullNameOf(each.Type), each.Full);
        EXPECT_EQ(ShortNameOf(each.Type), each.Short);
    }
}

} // namespace
} // namespace Quandrel::NamedTypes

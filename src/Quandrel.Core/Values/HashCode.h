#pragma once

#include <boost/container_hash/hash.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cstddef>
#include <functional>
#include <typeinfo>

namespace Quandrel {

/// A hash that agrees with equality, for a described record or anything std::hash takes. Fields of any other type do not
/// count, since their equality may be looser than their bits.
template <class T>
std::size_t GetHashCode(const T& value) {
    using namespace boost::describe;

    std::size_t hash = typeid(T).hash_code();
    if constexpr (requires { std::hash<T>{}(value); }) {
        boost::hash_combine(hash, std::hash<T>{}(value));
    } else if constexpr (has_describe_members<T>::value) {
        boost::mp11::mp_for_each<describe_members<T, mod_public | mod_inherited>>(
            [&](auto field) { boost::hash_combine(hash, GetHashCode(value.*field.pointer)); });
    }
    return hash;
}

} // namespace Quandrel

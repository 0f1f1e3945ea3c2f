#pragma once

#include "Quandrel.Core/Logging/Arg.h"

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

namespace Quandrel {

/// One log argument per public field of a struct described with BOOST_DESCRIBE_STRUCT.
template <class Context>
Args PropertiesOf(const Context& context) {
    using Fields = boost::describe::describe_members<Context, boost::describe::mod_public | boost::describe::mod_inherited>;

    Args properties;
    boost::mp11::mp_for_each<Fields>([&](auto field) { properties.push_back(Arg::Of(field.name, context.*field.pointer)); });
    return properties;
}

} // namespace Quandrel

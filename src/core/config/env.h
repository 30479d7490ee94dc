#pragma once

#include <array>

// The environment of a build.
enum class Env { Prod, Test, Dev };

constexpr auto enumNames(Env) {
    return std::array{"Prod", "Test", "Dev"};
}

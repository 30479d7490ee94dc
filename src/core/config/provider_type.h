#pragma once

#include <array>

// A store or streaming provider, numbered as the server does.
enum class ProviderType { None, Amazon, Google, Apple, Deezer };

constexpr auto enumNames(ProviderType) {
    return std::array{"None", "Amazon", "Google", "Apple", "Deezer"};
}

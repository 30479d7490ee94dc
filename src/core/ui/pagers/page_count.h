#pragma once

// The pages that so many elements fill. A page size below 1, which a settings file can bring, counts as 1.
constexpr int pageCount(int elements, int elementsPerPage) {
    return elements < 1 ? 0 : (elements - 1) / (elementsPerPage < 1 ? 1 : elementsPerPage) + 1;
}

#include "server/api/names.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>

namespace server {
namespace {

// The embeddings, the overrides and their end, which turn whatever follows them, up to the end of the paragraph.
bool isBidiOverride(UChar32 c) {
    return c >= 0x202A && c <= 0x202E;
}

// Characters that take no room: joiners, direction marks, fillers, variation selectors, tags...
bool isInvisible(UChar32 c) {
    return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) && !isBidiOverride(c);
}

// What a name must not hold, even where nobody sees it.
bool isForbiddenInName(UChar32 c) {
    return (u_charType(c) == U_CONTROL_CHAR && !u_isUWhiteSpace(c)) || isBidiOverride(c) ||
           u_hasBinaryProperty(c, UCHAR_NONCHARACTER_CODE_POINT) || u_charType(c) == U_PRIVATE_USE_CHAR;
}

// Shown or not, these leave a word looking the same: spaces, marks, dots, dashes and joining strokes.
bool isFiller(UChar32 c) {
    return u_isUWhiteSpace(c) || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
           U_GET_GC_MASK(c) & (U_GC_M_MASK | U_GC_PD_MASK | U_GC_PC_MASK) || c == U'.';
}

template <typename Test>
bool anyOf(const icu::UnicodeString& text, Test test) {
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1))
        if (test(text.char32At(i)))
            return true;
    return false;
}

// The look-alike checker of Unicode's security mechanisms (UTS #39), made once: it is then only read.
const USpoofChecker& spoofChecker() {
    static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> made(uspoof_open(&status), &uspoof_close);
        if (U_FAILURE(status))
            throw std::runtime_error(std::string("cannot open the look-alike checker: ") + u_errorName(status));
        return made;
    }();
    return *checker;
}

// What the text looks like: the same for any two texts that a reader could take one for the other, once the fillers
// that a reader passes over are gone.
icu::UnicodeString skeleton(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&spoofChecker(), 0, text, skeleton, &status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("cannot draw a look-alike skeleton: ") + u_errorName(status));
    icu::UnicodeString kept;
    for (int32_t i = 0; i < skeleton.length(); i = skeleton.moveIndex32(i, 1)) {
        const UChar32 c = skeleton.char32At(i);
        if (u_charType(c) == U_START_PUNCTUATION)
            kept.append(UChar32(U'(')); // a bracket of any shape opens a tag
        else if (!isFiller(c))
            kept.append(c);
    }
    return kept;
}

// The game shows names in capitals in places, so a name is judged both as typed and as shown there.
icu::UnicodeString capitals(icu::UnicodeString text) {
    return text.toUpper(icu::Locale::getRoot());
}

// The house's tags, in both languages and both letter cases.
const std::array<icu::UnicodeString, 4>& houseTags() {
    static const std::array<icu::UnicodeString, 4> tags = [] {
        const icu::UnicodeString house = icu::UnicodeString::fromUTF8("(house");
        const icu::UnicodeString maison = icu::UnicodeString::fromUTF8("(maison");
        return std::array{skeleton(house), skeleton(maison), skeleton(capitals(house)), skeleton(capitals(maison))};
    }();
    return tags;
}

} // namespace

std::string cleanName(const std::string& text) {
    const icu::UnicodeString typed = icu::UnicodeString::fromUTF8(text);
    icu::UnicodeString clean;
    for (int32_t i = 0; i < typed.length(); i = typed.moveIndex32(i, 1)) {
        const UChar32 c = typed.char32At(i);
        if (u_isUWhiteSpace(c)) {
            if (!clean.isEmpty() && clean.char32At(clean.length() - 1) != U' ')
                clean.append(UChar32(U' '));
        } else if (!isInvisible(c)) {
            clean.append(c);
        }
    }
    if (!clean.isEmpty() && clean.char32At(clean.length() - 1) == U' ')
        clean.truncate(clean.length() - 1);
    std::string cleaned;
    return clean.toUTF8String(cleaned);
}

bool holdsForbiddenCharacter(const std::string& text) {
    return anyOf(icu::UnicodeString::fromUTF8(text), isForbiddenInName);
}

// Only house players are named "Someone (house)".
bool readsLikeHouseName(const std::string& text) {
    const icu::UnicodeString typed = icu::UnicodeString::fromUTF8(text);
    return std::ranges::any_of(std::array{skeleton(typed), skeleton(capitals(typed))}, [](const auto& seen) {
        return std::ranges::any_of(houseTags(), [&](const auto& tag) { return seen.indexOf(tag) >= 0; });
    });
}

std::string withoutOverrides(const std::string& text) {
    const icu::UnicodeString typed = icu::UnicodeString::fromUTF8(text);
    icu::UnicodeString kept;
    for (int32_t i = 0; i < typed.length(); i = typed.moveIndex32(i, 1))
        if (const UChar32 c = typed.char32At(i); c != 0 && !isBidiOverride(c))
            kept.append(c);
    std::string result;
    return kept.toUTF8String(result);
}

} // namespace server

#include "server/api/names.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>

#include <algorithm>
#include <array>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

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

// The braille pattern without dots is drawn as a space, though Unicode counts it as a symbol.
constexpr UChar32 brailleBlank = 0x2800;

bool isSpace(UChar32 c) {
    return u_isUWhiteSpace(c) || c == brailleBlank;
}

// What a name must not hold, even where nobody sees it.
bool isForbiddenInName(UChar32 c) {
    return (u_charType(c) == U_CONTROL_CHAR && !u_isUWhiteSpace(c)) || isBidiOverride(c) ||
           u_hasBinaryProperty(c, UCHAR_NONCHARACTER_CODE_POINT) || u_charType(c) == U_PRIVATE_USE_CHAR;
}

template <typename Test>
bool anyOf(const icu::UnicodeString& text, Test test) {
    for (int32_t i = 0; i < text.length(); i = text.moveIndex32(i, 1))
        if (test(text.char32At(i)))
            return true;
    return false;
}

// Joiners

constexpr UChar32 zeroWidthNonJoiner = 0x200C;
constexpr UChar32 zeroWidthJoiner = 0x200D;

bool isVirama(UChar32 c) {
    return u_getCombiningClass(c) == 9;
}

int32_t joiningType(UChar32 c) {
    return u_getIntPropertyValue(c, UCHAR_JOINING_TYPE);
}

// The character before `at`, and the one after it, passing over those that leave joining alone (Joining_Type T, the
// marks of Arabic letters); U_SENTINEL at either end.
UChar32 joiningBefore(const icu::UnicodeString& text, int32_t at) {
    while (at > 0) {
        at = text.moveIndex32(at, -1);
        if (const UChar32 c = text.char32At(at); joiningType(c) != U_JT_TRANSPARENT)
            return c;
    }
    return U_SENTINEL;
}

UChar32 joiningAfter(const icu::UnicodeString& text, int32_t at) {
    for (at = text.moveIndex32(at, 1); at < text.length(); at = text.moveIndex32(at, 1))
        if (const UChar32 c = text.char32At(at); joiningType(c) != U_JT_TRANSPARENT)
            return c;
    return U_SENTINEL;
}

bool joinsAfter(UChar32 c) {
    return joiningType(c) == U_JT_LEFT_JOINING || joiningType(c) == U_JT_DUAL_JOINING;
}

bool joinsBefore(UChar32 c) {
    return joiningType(c) == U_JT_RIGHT_JOINING || joiningType(c) == U_JT_DUAL_JOINING;
}

// The pictograph that an emoji sequence has reached before `at`, past its skin tone or presentation selector.
bool followsPictograph(const icu::UnicodeString& text, int32_t at) {
    while (at > 0) {
        at = text.moveIndex32(at, -1);
        const UChar32 c = text.char32At(at);
        if (u_hasBinaryProperty(c, UCHAR_EXTENDED_PICTOGRAPHIC))
            return true;
        if (!u_hasBinaryProperty(c, UCHAR_EMOJI_MODIFIER) && !u_hasBinaryProperty(c, UCHAR_VARIATION_SELECTOR))
            return false;
    }
    return false;
}

bool precedesPictograph(const icu::UnicodeString& text, int32_t at) {
    const int32_t next = text.moveIndex32(at, 1);
    return next < text.length() && u_hasBinaryProperty(text.char32At(next), UCHAR_EXTENDED_PICTOGRAPHIC);
}

// Where Unicode gives the joiner at `at` a meaning: after a virama it asks for a conjunct or a half form; beside
// letters that join it breaks their joining (the non-joiner, between two of them) or asks for it (the joiner, which
// gives a letter on either side its joined form); and between pictographs it makes one emoji of them.
bool joinerMatters(const icu::UnicodeString& text, int32_t at) {
    if (at > 0 && isVirama(text.char32At(text.moveIndex32(at, -1))))
        return true;
    const bool joinedBefore = joinsAfter(joiningBefore(text, at));
    const bool joinedAfter = joinsBefore(joiningAfter(text, at));
    if (text.char32At(at) == zeroWidthNonJoiner)
        return joinedBefore && joinedAfter;
    return joinedBefore || joinedAfter || (followsPictograph(text, at) && precedesPictograph(text, at));
}

// An emoji's presentation selector, text or emoji, which is part of its sequence.
bool selectsPresentation(const icu::UnicodeString& text, int32_t at) {
    const UChar32 c = text.char32At(at);
    return (c == 0xFE0E || c == 0xFE0F) && at > 0 &&
           u_hasBinaryProperty(text.char32At(text.moveIndex32(at, -1)), UCHAR_EMOJI);
}

bool isKept(const icu::UnicodeString& text, int32_t at) {
    const UChar32 c = text.char32At(at);
    if (!isInvisible(c))
        return true;
    if (c == zeroWidthJoiner || c == zeroWidthNonJoiner)
        return joinerMatters(text, at);
    return selectsPresentation(text, at);
}

// House tags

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

const icu::Normalizer2& compatibility() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* normalizer = icu::Normalizer2::getNFKCInstance(status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("cannot normalise: ") + u_errorName(status));
    return *normalizer;
}

// Shown or not, these leave a word looking the same: spaces, marks, dots, dashes, joining strokes and accents.
bool isFiller(UChar32 c) {
    return isSpace(c) || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) ||
           U_GET_GC_MASK(c) & (U_GC_M_MASK | U_GC_PD_MASK | U_GC_PC_MASK | U_GC_PO_MASK | U_GC_SK_MASK | U_GC_CF_MASK);
}

// Brackets, and the symbols that set off a word as well as brackets do, but for pictographs, which read as words.
bool isBracketLike(UChar32 c) {
    return (U_GET_GC_MASK(c) & (U_GC_PS_MASK | U_GC_PE_MASK | U_GC_PI_MASK | U_GC_PF_MASK | U_GC_S_MASK)) &&
           !u_hasBinaryProperty(c, UCHAR_EXTENDED_PICTOGRAPHIC);
}

constexpr UChar bracket = u'(';

// A small capital is a letter of its own, which no normalisation or skeleton takes to the letter that it shows; its
// name says which.
icu::UnicodeString shownLetter(UChar32 c) {
    if (u_charType(c) == U_LOWERCASE_LETTER) {
        std::array<char, 96> name{};
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = u_charName(c, U_UNICODE_CHAR_NAME, name.data(), name.size(), &status);
        constexpr std::string_view smallCapital = "LATIN LETTER SMALL CAPITAL ";
        const std::string_view named(name.data(), U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0);
        if (named.starts_with(smallCapital) && named.size() > smallCapital.size() &&
            std::ranges::all_of(named.substr(smallCapital.size()),
                                [](char letter) { return letter >= 'A' && letter <= 'Z'; }))
            return icu::UnicodeString::fromUTF8(named.substr(smallCapital.size())).toLower(icu::Locale::getRoot());
    }
    // Digits that stand for the letters they resemble.
    constexpr std::u16string_view lettersOfDigits = u"olzeasbtbg";
    if (c >= u'0' && c <= u'9')
        return icu::UnicodeString(lettersOfDigits[c - u'0']);
    return icu::UnicodeString(c);
}

// What a reader sees: letters as they are drawn, every bracket as one, without what he passes over.
icu::UnicodeString seen(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    const icu::UnicodeString normal = compatibility().normalize(text, status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("cannot normalise: ") + u_errorName(status));
    icu::UnicodeString kept;
    for (int32_t i = 0; i < normal.length(); i = normal.moveIndex32(i, 1)) {
        const UChar32 c = normal.char32At(i);
        if (isBracketLike(c))
            kept.append(bracket);
        else if (!isFiller(c))
            kept.append(shownLetter(c));
    }
    return kept;
}

// The same for any two texts that a reader could take one for the other, in small letters.
icu::UnicodeString skeleton(const icu::UnicodeString& text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&spoofChecker(), 0, text, skeleton, &status);
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("cannot draw a look-alike skeleton: ") + u_errorName(status));
    icu::UnicodeString kept;
    for (int32_t i = 0; i < skeleton.length(); i = skeleton.moveIndex32(i, 1))
        if (const UChar32 c = skeleton.char32At(i); !isFiller(c))
            kept.append(c);
    return kept.toLower(icu::Locale::getRoot());
}

// The game shows names in capitals in places, so a name is judged both as typed and as shown there.
std::array<icu::UnicodeString, 2> looks(const icu::UnicodeString& text) {
    const icu::UnicodeString letters = seen(text);
    return {skeleton(letters), skeleton(icu::UnicodeString(letters).toUpper(icu::Locale::getRoot()))};
}

// The words of the house's tags, in both languages.
const std::vector<icu::UnicodeString>& houseWords() {
    static const std::vector<icu::UnicodeString> words = [] {
        std::vector<icu::UnicodeString> made;
        for (const char* word : {"house", "maison"})
            for (const icu::UnicodeString& look : looks(icu::UnicodeString::fromUTF8(word)))
                made.push_back(look);
        return made;
    }();
    return words;
}

// Whether a bracket at `open` sets off that word: its letters follow, brackets among them or not, and then a bracket
// or the end. A longer word that starts alike is another word.
bool tagsWith(const icu::UnicodeString& look, int32_t open, const icu::UnicodeString& word) {
    int32_t at = open + 1;
    for (int32_t letter = 0; letter < word.length(); ++at) {
        if (at >= look.length())
            return false;
        if (look[at] == bracket)
            continue;
        if (look[at] != word[letter++])
            return false;
    }
    return at == look.length() || look[at] == bracket;
}

} // namespace

std::string cleanName(const std::string& text) {
    const icu::UnicodeString typed = icu::UnicodeString::fromUTF8(text);
    icu::UnicodeString clean;
    for (int32_t i = 0; i < typed.length(); i = typed.moveIndex32(i, 1)) {
        const UChar32 c = typed.char32At(i);
        if (isSpace(c)) {
            if (!clean.isEmpty() && clean.char32At(clean.length() - 1) != U' ')
                clean.append(UChar32(U' '));
        } else if (isKept(typed, i)) {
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
    return std::ranges::any_of(looks(icu::UnicodeString::fromUTF8(text)), [](const icu::UnicodeString& look) {
        for (int32_t at = look.indexOf(bracket); at >= 0; at = look.indexOf(bracket, at + 1))
            if (std::ranges::any_of(houseWords(), [&](const auto& word) { return tagsWith(look, at, word); }))
                return true;
        return false;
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

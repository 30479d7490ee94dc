/*
 * Turns a valid answer or file into a damaged one, drawing every choice from the caller's
 * generator, so the same generator state and input give the same damage. Input that parses as JSON
 * is mostly changed as a tree and written back. Other input, and about one JSON input in twelve,
 * is damaged as raw bytes instead.
 */
#include "robustness/mutation.h"

#include "platform/data/json.h"

#include <numeric>

namespace {

// A limit of 0 counts as 1, which keeps the remainder from dividing by zero and gives 0.
std::size_t below(std::size_t limit, std::mt19937& random) {
    return random() % std::max<std::size_t>(limit, 1);
}

Json oddValue(std::mt19937& random) {
    static const Json values = {
        nullptr,
        true,
        0,
        -1,
        "0",
        "-1",
        "",
        "7",
        2147483647,
        "2147483647",
        -2147483648LL,
        "-2147483648",
        1e300,
        "1e300",
        "nan",
        9e18,
        "99999999999999999999",
        0.5,
        "text",
        "../../x?y#z",
        "<b>{n}</b>",
        Json::array(),
        Json::object(),
        Json{1, "2"},
        Json{{"a", {{"b", 1}}}},
        std::string(3000, 'W'),
        Json::parse(std::string(50, '[') + std::string(50, ']')),
    };
    return values[below(values.size(), random)];
}

// Walks down at random, so that a short list's key is hit as often as a long list's entry.
void damage(Json& node, std::mt19937& random) {
    // A scalar or an empty container has no child to pick, so the walk ends here by replacing the
    // node itself.
    if (!node.is_structured() || node.empty()) {
        node = oddValue(random);
        return;
    }
    const auto child = std::next(node.begin(), std::ptrdiff_t(below(node.size(), random)));
    // A container child draws from 0 to 11 and a scalar from 0 to 3, so containers are mostly
    // walked into rather than removed whole near the root.
    const std::size_t choice = below(child->is_structured() ? 12 : 4, random);
    if (choice == 0)
        node.erase(child);
    else if (choice == 1)
        *child = oddValue(random);
    else if (choice == 2 && node.is_array())
        node.push_back(Json(*child));
    else
        damage(*child, random);
}

QByteArray damagedBytes(QByteArray bytes, std::mt19937& random) {
    switch (below(4, random)) {
    case 0:
        return QByteArray(20'000, '[');
    case 1:
        for (int i = 0; i < 20 && !bytes.isEmpty(); ++i)
            bytes[qsizetype(below(bytes.size(), random))] = char(random());
        return bytes;
    default:
        // The cut is shorter than any non-empty input: 10 bytes keep 0 to 9 of them.
        return bytes.left(qsizetype(below(bytes.size(), random)));
    }
}

} // namespace

QByteArray mutated(const QByteArray& original, std::mt19937& random) {
    auto json = parseJson(original);
    if (!json || below(12, random) == 0)
        return damagedBytes(original, random);
    // Each of the one to three rounds starts again from the root, so a later one can hit what an
    // earlier one left.
    for (std::size_t count = 1 + below(3, random); count > 0; --count)
        damage(*json, random);
    return writeJson(*json).toUtf8();
}

std::vector<int> seeds(int count) {
    const QString range = qEnvironmentVariable("LEITMOTIF_SEEDS", QString("1-%1").arg(count));
    const int first = range.section('-', 0, 0).toInt();
    // A reversed range still gives one seed, 5-3 giving 5, and a lone "7" is both first and last.
    std::vector<int> all(std::max(range.section('-', -1).toInt() - first + 1, 1));
    std::iota(all.begin(), all.end(), first);
    return all;
}

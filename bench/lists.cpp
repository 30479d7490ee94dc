#include "bench.h"
#include "session.h"

#include "core/app/game_manager.h"
#include "net/connexions.h"

namespace {

// Rewrites the payload of one sub-request for as long as it lives.
class Inflation {
public:
    Inflation(Relay& relay, const QString& code, std::function<void(Json&)> inflate) : _relay(relay) {
        relay.setHandler([code, inflate = std::move(inflate)](Relay::Exchange& exchange) {
            exchange.forward();
            if (!exchange.name.split(',').contains(code))
                return;
            Json answer = parseJson(exchange.body).value();
            inflate(answer["rep" + code.toStdString()]);
            exchange.body = writeJson(answer).toUtf8();
        });
    }
    ~Inflation() { _relay.setHandler({}); }

private:
    Relay& _relay;
};

void fiftyPlayers(Json& ranking) {
    const Json known = std::exchange(ranking["tab_joueurs"], Json::object());
    ranking["rang_moi"] = "1";
    for (int row = 0; row < 50; ++row) {
        const std::string rank = std::to_string(row + 1);
        Json player = *std::next(known.begin(), row % std::ssize(known));
        player.update({{"rang", rank}, {"code_adv", "9000" + rank}, {"nom_adv", "Player " + rank}});
        ranking["tab_joueurs"][rank] = player;
    }
}

void fortyMessages(Json& conversation) {
    conversation["tab_msg"] = Json::array();
    for (int id = 1; id <= 40; ++id)
        conversation["tab_msg"].push_back(
            {{"id", std::to_string(id)},
             {"exp", id % 2 == 0 ? "adv" : "moi"},
             {"msg", QString("That tune was on the tip of my tongue! ").repeated(1 + id % 3)},
             {"dh", "2024-05-01 20:00:00"}});
}

void fiveHundredTracks(Json& favourites) {
    const Json known = std::exchange(favourites["tab_jaime"], Json::array());
    favourites["tab_liens"] = Json::array();
    for (std::size_t row = 0; row < 500; ++row) {
        Json track = known.at(row % known.size());
        track.update({{"id_musique", std::to_string(900'000 + row)}, {"lib_musique", "Track " + std::to_string(row)}});
        favourites["tab_jaime"].push_back(track);
        favourites["tab_liens"].push_back(track["tab_liens"]);
    }
}

struct LongList {
    const char* title;
    const char* subRequest;
    void (*inflate)(Json&);
    // The lobby's button that leads to it, and an item that is there once the list is.
    const char* door;
    const char* row;
    double openingLimit;
    // Each is made there and back.
    QList<QPointF> swipes;
};

const LongList longLists[] = {
    {"ranking of 50 rows", "46", fiftyPlayers, "rankingButton", "rankingRow", 50, {{0, -300}}},
    {"chat of 40 bubbles", "58", fortyMessages, "messengerButton", "chatBubble", 50, {{0, 300}}},
    {"library of 500 tracks", "27", fiveHundredTracks, "GoToMusic", "mainButton", 250, {{-300, 0}, {0, -300}}},
};

QList<QRectF> placesOf(const QString& row) {
    QList<QRectF> places;
    std::ranges::transform(shownItemsNamed(row), std::back_inserter(places), canvasRect);
    return places;
}

void swipeThereAndBack(Driver& driver, const QString& row, QPointF distance) {
    const QPointF centre = Stage::canvas()->boundingRect().center();
    for (const int direction : {1, -1}) {
        const QList<QRectF> before = placesOf(row);
        for (int swipe = 0; swipe < 3; ++swipe) {
            driver.swipe(centre - direction * distance / 2, direction * distance);
            driver.wait(0.8);
        }
        if (placesOf(row) == before)
            throw Driver::Failure("The swipes moved no " + row);
    }
}

} // namespace

void measureLists(Bench& bench, Session& session) {
    Driver& driver = session.driver;
    for (const char* track : {"3103", "1101"})
        GameManager::cnx->CnxJaime(track, true);
    driver.wait(1);

    for (const LongList& list : longLists) {
        const Inflation inflation(session.relay, list.subRequest, list.inflate);
        double opening = 0;
        for (const Session::Frame& frame : session.record([&] {
                 driver.tap(list.door);
                 driver.until(list.row);
             }))
            opening += frame.milliseconds;

        // At once, while the pictures are still coming in.
        Samples scrolling;
        for (const QPointF& distance : list.swipes)
            for (const Session::Frame& frame : session.record([&] { swipeThereAndBack(driver, list.row, distance); }))
                scrolling.add(frame.milliseconds);
        session.visit("Lobby");

        const QString title = list.title;
        bench.report.add(title + ": opening", opening, list.openingLimit, "ms", "all frames from the tap to the rows");
        bench.report.add(title + ": scrolling, 99th percentile", scrolling.percentile(99), 8, "ms",
                         QString("%1 frames").arg(scrolling.count()));
        bench.report.add(title + ": scrolling, worst frame", scrolling.worst(), 16, "ms");
    }
}

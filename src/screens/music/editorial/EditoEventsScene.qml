import Leitmotif

GamePage {
    titleKey: "Edito.Events"

    EditoEventsScript { list: articles.behaviour }
    ArticleList { id: articles; introKey: "Edito.EventsIntro" }
}

import Leitmotif

GamePage {
    titleKey: "Edito.OSTs"

    EditoOSTScript { list: articles.behaviour }
    ArticleList { id: articles; introKey: "Edito.OSTsIntro"; covers: true }
}

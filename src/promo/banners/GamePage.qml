import Leitmotif

// A page after the login: it keeps room for the ad and promo strips.
Page {}

import Leitmotif

GamePage {}

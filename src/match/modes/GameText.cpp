/*
 * Defines the one shared pool of names that bots draw from, as views of string literals, so
 * nothing in it is built or freed while the game runs.
 */
#include "match/modes/GameText.h"

// The size is written both here and in the header, so adding or removing a name means changing
// both. One name too many fails to compile, but one too few compiles and leaves an empty view at
// the end, which a random pick could then return. The `extern` declaration in the header is what
// gives this constant external linkage. Names are grouped by first letter, which makes a duplicate
// easier to spot.
const std::array<std::string_view, 118> GameText::RandomNames{
    "AceOfCrates", "AmberFox",     "AngryTeapot",  "ArcticMoth",   "AshenOwl",      "BadgerByte",    "BarrelRoll99",
    "BentSpoon",   "BigBiscuit",   "BlinkAndMiss", "BlueHeron",    "BoltCutter",    "BrassMonkey",   "BriskWalrus",
    "CactusHug",   "CaptainCrumb", "ChalkLine",    "CinderPaw",    "ClumsyNinja",   "CobaltKid",     "ColdNoodle",
    "CopperJay",   "CornerCamper", "CrankyCrab",   "CrispyOtter",  "DaisyCutter",   "DarkPretzel",   "DeltaDuck",
    "DizzyFalcon", "DockRat",      "DriftWood7",   "DustyBoots",   "EchoEcho",      "EmberLynx",     "EmptyClip",
    "FernGhost",   "FizzyBadger",  "FlankSteak",   "FlintSpark",   "FogHorn",       "FrostyMango",   "FuzzyLogic8",
    "GentleRhino", "GlassCannon",  "GoldenGoose",  "GravelPit",    "GrumpyKoala",   "HalfPint",      "HastyTurtle",
    "HazelStorm",  "HexNut",       "HotSauce42",   "IronTulip",    "IvoryWolf",     "JadeJackal",    "JamJar",
    "JollyRaven",  "JunkYardCat",  "KeenKiwi",     "KiloWatt",     "LastLemon",     "LateToLunch",   "LazyComet",
    "LoneMoose",   "LuckyPenny",   "MadMarmot",    "MapleMayhem",  "MidnightSnack", "MintCondition", "MossyRock",
    "MuddyPaws",   "NeonNewt",     "NightHeron",   "NoScopeNana",  "NutmegNova",    "OddSock",       "OnyxOrca",
    "PaperTiger",  "PepperJack",   "PickleStorm",  "PixelPanda",   "PlumCrazy",     "PocketRocket",  "QuietQuokka",
    "QuickSand",   "RapidRadish",  "RedHerring",   "ReloadRita",   "RogueWaffle",   "RustyAnchor",   "SaltyPuffin",
    "ScrapIron",   "SilentSquid",  "SirMissalot",  "SleepySniper", "SlyPelican",    "SmokeyPlum",    "SnowFerret",
    "SolarSloth",  "StaticCling",  "StormPetrel",  "SwiftSnail",   "TacoTactics",   "TinSoldier",    "ToastBandit",
    "TurboTurnip", "UmberHawk",    "UncleBoom",    "VelvetHammer", "VexedVole",     "WanderingYak",  "WetMatch",
    "WildParsnip", "WonkyAim",     "xXMuffinXx",   "YellowJacket", "ZanyZebra",     "ZeroPing"};

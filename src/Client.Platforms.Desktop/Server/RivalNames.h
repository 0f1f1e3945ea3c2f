#pragma once

#include <array>
#include <string_view>

namespace Quandrel::Games::Vtx::Desktop {

// clang-format off
inline constexpr auto RivalNames = std::to_array<std::string_view>({
    "TopspinTess", "NetCordNico", "LoopDeLou", "Chopsticks", "SirSpinsALot", "PaddlePop", "EdgeOfGlory", "DeuceGoose",
    "BackhandBea", "SmashPotato", "RallyCat", "LobStar", "PingKing", "PongQueen", "FlickKnight", "SidespinSid",
    "TableManners", "BatAttack", "WhiffWhaff", "PipsOut", "BananaFlick", "GhostServe", "TheWall", "DropShotDot",
    "LetItBe", "MatchPointMo", "SpinCycle", "RubberDuck", "NoLookNina", "PenholdPete", "TinyThunder", "LuckyEdge",
    "AceOfBlades", "SlowLoris", "NightOwl88", "CaptainChop", "BlockParty", "LoopHole", "SpinDoctor", "NetProfit",
    "HotPaddle", "ZigZagZoe", "TurboTurtle", "MangoSmash", "PicoPong", "GrannySpin", "DadJokes", "CoffeeFirst",
    "OneMoreGame", "LeftyLuca", "QuickWrist", "SilentServe", "BounceHouse", "PocketRocket", "WildCard", "Underspin",
    "ComebackKid", "RedRubber", "SneakyPanda", "NoodleArms", "LaserLob", "FoxTrot", "BlueComet", "MintCondition",
    "Pongo", "Twiddler", "Boomerang", "Hurricane", "Ricochet", "Corkscrew", "Pendulum", "Tomahawk",
    "LunchBreak", "GarageChamp", "OfficeLegend", "SundayBest", "LateBloomer", "ElevenNil", "FiveSets", "LoveAll",
    "KiwiKicker", "PolarPush", "DesertDrive", "TigerToss", "OtterSpace", "LlamaDrama", "MightyMoth", "CosmicCrab",
    "WasabiWave", "PepperJack", "SushiSpin", "TacoTopspin", "BagelBoss", "ChaiChamp", "MochiMochi", "Churro",
    "Amara", "Mateo", "Yuki", "Priya", "Lars", "Chiara", "Kwame", "Ingrid", "Diego", "Mei Lin",
    "Oskar", "Zeynep", "Rafa", "Noor", "Hana", "Tomasz", "Aoife", "Jun", "Lucia", "Emeka",
    "Freya", "Arjun", "Camille", "Minho", "Sofia", "Bruno", "Leila", "Kenji", "Astrid", "Thiago",
    "Imani", "Viktor", "Elif", "Callum", "Sakura", "Omar", "Greta", "Andres", "Suyin", "Felix",
    "Nadia K", "Tariq B", "Elena V", "Hugo M", "Maya R", "Jonas W", "Aisha T", "Marco P", "Linh N", "Sven O",
    "Rosa G", "Dev S", "Clara F", "Ivan D", "Yara H", "Theo L", "Mina J", "Pablo C", "Ines A", "Kofi E",
    "Anika07", "Leo2010", "Jade99", "Max21", "Suki11", "Finn04", "Lola77", "Kai360", "Remy42", "Tilly12",
    "Enzo10", "Wren23", "Milo64", "Zara05", "Otto9", "Bibi33", "Nils81", "Isla16", "Ravi18", "Cleo27",
    "Big Sam", "Little Jo", "Coach Ade", "Uncle Wei", "Auntie Pat", "Doc Hollis", "Prof Spin", "Chef Remo", "Nurse Kim", "DJ Deuce",
    "MiaSpins", "BenBlocks", "EvaLoops", "TomChops", "AvaAces", "SamSlices", "IvyDrives", "GusLobs", "UmaFlicks", "EliRallies",
    "OsloOpen", "RioRally", "SeoulSpin", "LimaLoop", "CairoChop", "PerthPong", "KyotoKid", "LagosLob", "PortoPro", "DelhiDrive",
    "Pixel", "Biscuit", "Maple", "Ziggy", "Pebble", "Juniper", "Domino", "Waffles", "Sprocket", "Clover",
    "Echo", "Nimbus", "Marble", "Tango", "Pickle", "Fable", "Quill", "Indigo", "Bramble", "Zephyr",
});
// clang-format on

} // namespace Quandrel::Games::Vtx::Desktop

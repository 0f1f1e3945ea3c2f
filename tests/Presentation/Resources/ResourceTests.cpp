/*
 * Asks the texture library for pictures by game value and checks their size or the file they came
 * from, including the substitutes used where a picture is lacking. Each test disposes of every
 * texture it gets, and the fixture ends the loader's scope afterwards.
 */
#include "Engine/Support/EngineTest.h"
#include "Presentation/Resources/TextureLibrary.h"
#include "Quandrel.Core/Lifetime/Scope.h"
#include "Quandrel.Core/Text/Enum.h"

#include <gtest/gtest.h>

namespace Quandrel::Games::Vtx {

namespace {

class Textures : public Engine::EngineTest {
protected:
    ~Textures() override { scope->Dispose(); }

    // Declared before the library, whose loader is made from it; members are initialised in this
    // order.
    const Ref<Scope> scope = Make<Scope>();
    const Ref<TextureLibrary> library = Make<TextureLibrary>(Make<TextureLoader>(scope));
};

TEST_F(Textures, EveryFigureInEverySkinIsBuilt) {
    // Goes over every pair of enumerators, so a new character or skin is covered here without a
    // change to the test.
    for (const CharacterId character : EnumValues<CharacterId>) {
        for (const SkinId skin : EnumValues<SkinId>) {
            const auto figure = library->Character_FullBody(character, skin);
            EXPECT_EQ(figure->BaseSize(), Engine::Vector2(240, 291)) << EnumName(character) << " " << EnumName(skin);
            figure->Dispose();
        }
    }
}

TEST_F(Textures, WhatHasNoPictureBorrowsOne) {
    const auto expectFile = [](const Ref<QdTexture>& texture, std::string_view file) {
        EXPECT_TRUE(texture->Name().ends_with(file)) << texture->Name() << " is not " << file;
        texture->Dispose();
    };

    // A character without the skin falls back to their own default, but the Coach borrows Brody in
    // the same skin. The scorer picture of the Coach exists in the default skin, so only Winter is
    // borrowed there.
    expectFile(library->Character_FullBody(CharacterId::Sherman, SkinId::Party), "Sherman_Default@2x");
    expectFile(library->Character_FullBody(CharacterId::Coach, SkinId::Party), "Brody_Party@2x");
    expectFile(library->Character_MatchScorer(CharacterId::Coach, SkinId::Default), "Coach_Default@2x");
    expectFile(library->Character_MatchScorer(CharacterId::Coach, SkinId::Winter), "Brody_Winter@2x");
    expectFile(library->Arena_Net(ArenaId(11)), "Coach@2x");
    expectFile(library->PowerPackOpening_PowerPack(PowerPackType(0)), "PowerPackOpening_Classic@2x");
    expectFile(library->Home_Season(3), "Home_Season03@2x");
    expectFile(library->BallShadow(), "BallShadow");
}

} // namespace

} // namespace Quandrel::Games::Vtx

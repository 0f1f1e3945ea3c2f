/*
 * Builds the ids of common shader properties once for the whole program, as inline constants, so
 * that users pass a ready id instead of spelling out a name.
 */
#pragma once

#include "Engine/Graphics/PropertyId.h"

/// The properties that many shaders share.
namespace Quandrel::Games::ShaderProps {

// The underscore is part of the name handed to the engine, though not of the constant's.
inline const Engine::PropertyId Alpha{"_Alpha"};
inline const Engine::PropertyId Color{"_Color"};
inline const Engine::PropertyId Color1{"_Color1"};
inline const Engine::PropertyId Color2{"_Color2"};
inline const Engine::PropertyId Color3{"_Color3"};
inline const Engine::PropertyId Darken{"_Darken"};
inline const Engine::PropertyId Desaturation{"_Desaturation"};
inline const Engine::PropertyId MainTex{"_MainTex"};
inline const Engine::PropertyId MaskTex{"_MaskTex"};
inline const Engine::PropertyId Multiplier{"_Multiplier"};
inline const Engine::PropertyId Progress{"_Progress"};
inline const Engine::PropertyId Size{"_Size"};
inline const Engine::PropertyId StencilOp{"_StencilOp"};

} // namespace Quandrel::Games::ShaderProps

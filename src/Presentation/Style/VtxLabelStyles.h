/*
 * Offers label styles as functions without arguments, in families that share a name prefix. The
 * Display, Heading, Text and Umpire families use the principal font role, DialogueButtonTextM the
 * conversational one, and InfoPanelText and ParagraphM the informative one.
 */
#pragma once

#include "Quandrel.Games.Core.Engine/Gui/Controls/LabelStyle.h"

/// The game's typography. Each call gives a copy that the caller may change: `DisplayM().Outline(color, 4)`.
namespace Quandrel::Games::Vtx::VtxLabelStyles {

LabelStyle DisplayXXS();
LabelStyle DisplayXXSItalic();
LabelStyle DisplayXS();
LabelStyle DisplayXSItalic();
LabelStyle DisplaySItalic();
LabelStyle DisplayM();
LabelStyle DisplayMItalic();
LabelStyle DisplayLItalic();
LabelStyle DisplayXL();
LabelStyle DisplayXLItalic();
// This style and the two after it carry an outline thickness but set no outline colour.
LabelStyle DisplayXXL();
LabelStyle DisplayXXLItalic();
LabelStyle DisplayMega();

LabelStyle HeadingXXS();
LabelStyle HeadingXXSItalic();
LabelStyle HeadingXS();
LabelStyle HeadingXSItalic();
LabelStyle HeadingSItalic();
LabelStyle HeadingMItalic();
LabelStyle HeadingL();
LabelStyle HeadingLItalic();
LabelStyle HeadingXL();
LabelStyle HeadingXLItalic();
LabelStyle HeadingXXL();
LabelStyle HeadingXXLItalic();
LabelStyle HeadingXXXL();
LabelStyle HeadingXXXLItalic();
LabelStyle HeadingMegaItalic();

LabelStyle TextXSItalic();
LabelStyle TextS();
LabelStyle TextSItalic();
LabelStyle TextMItalic(); ///< Upright, despite its name.

// The Umpire styles come with a black outline already applied, so a caller need not add one.
LabelStyle UmpireXS();
LabelStyle UmpireS();
LabelStyle UmpireSItalic();
LabelStyle UmpireM();
LabelStyle UmpireMItalic();
LabelStyle UmpireL();
LabelStyle UmpireLItalic();

LabelStyle DialogueButtonTextM();
LabelStyle InfoPanelText();
LabelStyle ParagraphM();

} // namespace Quandrel::Games::Vtx::VtxLabelStyles

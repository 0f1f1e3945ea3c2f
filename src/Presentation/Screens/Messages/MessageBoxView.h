#pragma once

#include "Presentation/Frame/PopupView.h"
#include "Presentation/Screens/Messages/MessageBoxModel.h"
#include "Quandrel.Games.Core.Engine/Gui/Controls/Label.h"

#include <string>
#include <vector>

namespace Quandrel::Games {
class Image;
} // namespace Quandrel::Games

namespace Quandrel::Games::Vtx::Screens::Messages {

/// A header bar, a panel that grows with its texts and buttons, and a bevel or a progress bar.
class MessageBoxView final : public PopupViewOf<MessageBoxModel> {
public:
    /// Reports the player's choice; only the first counts.
    void Interact(MessageBoxResult choice);

    /// The texts that a box of this content shapes as it is built, header first, for a view that may ask for such a box to
    /// shape them in its quiet frames before (`VtxView::ShapeTextOverFrames`): the box then finds them shaped.
    static std::vector<Label::CreateArgs> TextsOf(const MessageBox::Content& content);

private:
    Task<> BuildOverFrames() override;
    void CreateHeader() override;
    /// The panel below the header, the texts in it and the buttons below them.
    void CreateContent(const Ref<Control>& parent) override;
    /// The panel fitted around its texts and buttons, and the footer below it.
    void CreateRest();
    /// The next part of the model's `ReadyAhead`, if any is left.
    void ReadyNextAhead();

    /// The header's text and the buttons' are short, and shaped in the frames that make the header and shape the panel's
    /// texts, so that the frame that makes the buttons finds them shaped.
    static Label::CreateArgs HeaderTextArgs(const MessageBox::Content& content, Ref<IControlContainer> parent = {});
    void PrepareButtonTexts() const;
    /// The texts that `CreateTexts` will make, to shape in the frames before it.
    static std::vector<Label::CreateArgs> PanelTextsOf(const MessageBox::Content& content);
    static Label::CreateArgs TitleArgs(const MessageBox::Content& content, float y, Ref<IControlContainer> parent = {});
    static Label::CreateArgs BodyArgs(const MessageBox::Content& content, float y, Ref<IControlContainer> parent = {});
    /// Each takes the y at which it starts within the panel and gives the y at which it ends.
    float CreateTexts(float y);
    float CreateButtons(float y);

    void CreateButton(std::string name, Engine::Vector2 position, const ButtonModel& button, MessageBoxResult choice);
    void FitContentArea(float height);
    Ref<Image> CreateFooter(float posY);

    Ref<QdMaterial> commonMat;
    Ref<Image> header;
    Ref<Image> contentArea;
    float contentEnd = 0; ///< Where the texts and the buttons end, within the panel.
    bool interacted = false;
    bool readiedAhead = false;
};

} // namespace Quandrel::Games::Vtx::Screens::Messages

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

private:
    Task<> BuildOverFrames() override;
    void CreateHeader() override;
    /// The panel below the header and the texts in it.
    void CreateContent(const Ref<Control>& parent) override;
    /// The buttons below the texts, the panel fitted around them, and the footer below it.
    void CreateRest();
    /// The next part of the model's `ReadyAhead`, if any is left.
    void ReadyNextAhead();

    /// The header's text and the buttons' are short, and shaped in the frames that make the header and the texts: the frame
    /// that makes the buttons fills the meshes of all of it, and would otherwise shape them as it lays them out.
    Label::CreateArgs HeaderTextArgs() const;
    void PrepareButtonTexts() const;
    /// The texts that `CreateTexts` will make, to shape in the frames before it.
    std::vector<Label::CreateArgs> TextsArgs() const;
    Label::CreateArgs TitleArgs(float y) const;
    Label::CreateArgs BodyArgs(float y) const;
    /// Each takes the y at which it starts within the panel and gives the y at which it ends.
    float CreateTexts(float y);
    float CreateButtons(float y);

    void CreateButton(std::string name, Engine::Vector2 position, const ButtonModel& button, MessageBoxResult choice);
    void FitContentArea(float height);
    Ref<Image> CreateFooter(float posY);

    Ref<QdMaterial> commonMat;
    Ref<Image> header;
    Ref<Image> contentArea;
    float textsEnd = 0; ///< Within the panel.
    bool interacted = false;
    bool readiedAhead = false;
};

} // namespace Quandrel::Games::Vtx::Screens::Messages

/*
 * Lifts the controls named by the model to the modal layer's owner while the box is open, and puts
 * them back as it closes.
 */
#include "Presentation/Frame/ScreenOf.h"
#include "Presentation/Screens/Messages/MessageBoxView.h"

#include <vector>

namespace Quandrel::Games::Vtx::Screens::Messages {

/// The popup of every message box.
class MessageBoxScreen final : public ScreenOf<MessageBoxView> {
    Task<> OnOpen(bool animate) override {
        for (const Ref<Control>& control : model->Surface) {
            // Empty and disposed entries are skipped, so `lifted` holds only what needs restoring.
            if (control && !control->IsDisposed()) {
                lifted.push_back(control->Surface(ModalLayer()->Owner()));
            }
        }
        return ScreenOf::OnOpen(animate);
    }

    void OnClose() override {
        // Newest first: each remembers its index among the siblings that were left.
        for (; !lifted.empty(); lifted.pop_back()) {
            lifted.back()->RestoreSetting_OriginalSiblingIndex();
        }
    }

    void OnModalLayerTapped() override {
        if (model->AllowModalClose) {
            // `Interact` accepts one choice only, so a tap after a button's has no effect.
            view->Interact(MessageBoxResult::Close);
        }
    }

    std::vector<Ref<HierarchyRestorer>> lifted;
};

const ScreenRegistration<MessageBoxScreen> Registration;

} // namespace Quandrel::Games::Vtx::Screens::Messages

/*
 * Registers one fixture, which builds the change-name model without arguments and opens its screen
 * on the stage.
 */
#include "Drive/Fixture.h"
#include "Presentation/Screens/ChangeName/ChangeNameModel.h"

namespace Quandrel::Games::Vtx::Drive {

namespace {

const Fixture ChangeName("ChangeName",
                         [](Stage& stage) { stage.Open(stage.BuildModel<Screens::ChangeName::ChangeNameModelBuilder>()); });

} // namespace

} // namespace Quandrel::Games::Vtx::Drive

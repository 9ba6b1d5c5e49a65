#pragma once

#include "engine/ui/builders.hpp"

namespace quillora::subscription {

/// The user's initial on a disc, and their address, side by side in a row of their own.
engine::ui::LinearLayout& AddDisplayName(engine::ui::Parent parent);
/// A card that invites a grown-up to sign in, for pages outside the parental gate. It hides once they have.
engine::ui::LinearLayout& AddSignInInvitation(engine::ui::Parent parent, float width);

} // namespace quillora::subscription

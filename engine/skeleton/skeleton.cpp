/*
 * Poses one figure of a Rig and lists the pieces to draw. Changes only mark the result stale;
 * BoneMatrix and Pieces go through Refresh, which copies the setup pose, lets the tracks alter it,
 * places the bones parents first and then collects the visible slots. Trailing bones also depend
 * on the past: their tips are springs that carry over between refreshes and catch up on the time
 * that Advance has added up.
 */
#include "engine/skeleton/skeleton.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The spring that pulls a trailing tip after its bone.
constexpr float STIFFNESS = 520;
// Critical damping at softness 1 would be about 2 * sqrt(520) = 45.6, so with 15 a tip overshoots
// and swings before it settles.
constexpr float DAMPING = 15;
constexpr float SPRING_STEP = 1.0f / 100;
/// How far a tip may lag, as a share of its distance from the joint.
constexpr float MAX_LAG = 0.55f;
constexpr float LAG_STRETCH = 0.35f;
/// After a longer gap the figure was out of sight, and its tips start from rest.
constexpr float MAX_GAP = 0.25f;

/// Applies `inner`, then `outer`. Placements keep to the plane, so the bottom row of `outer` is 0, 0, 1, and the
/// product skips a third of the work of a general one.
[[gnu::always_inline]] inline glm::mat3 Compose(const glm::mat3& outer, const glm::mat3& inner) {
    glm::mat3 product;
    for (int column = 0; column < 3; ++column) {
        const glm::vec3& from = inner[column];
        product[column] = {outer[0].x * from.x + outer[1].x * from.y + outer[2].x * from.z,
                           outer[0].y * from.x + outer[1].y * from.y + outer[2].y * from.z, from.z};
    }
    return product;
}

} // namespace

Skeleton::Skeleton(const Rig& rig)
    : _rig(rig), _tracks(rig), _hiddenSlots(rig.slots.size()), _joints(rig.bones.size()) {
    // Fills the attachments and the rest placements, which are not set up before this.
    SetSkin({});
}

AnimationState& Skeleton::Tracks() {
    // The caller may change the tracks through the reference, so the pose counts as stale at once.
    // Ask again for each change: one made through a kept reference after a refresh goes unnoticed.
    _isStale = true;
    return _tracks;
}

void Skeleton::SetSkin(Skin skin) {
    // The skin has to be stored first, because the attachments below point into the stored copy.
    _skin = std::move(skin);
    _attachments.clear();
    for (const Rig::Picture& picture : _rig.pictures) {
        _attachments.push_back(&picture.fallback);
    }
    for (const Skin::Picture& picture : _skin.pictures) {
        _attachments.at(picture.id) = &picture.attachment;
    }
    for (size_t i = 0; i < _joints.size(); ++i) {
        _joints[i].rest = _rig.bones[i].setup;
    }
    for (const auto& [bone, shift] : _skin.shifts) {
        const Placement& setup = _rig.bones.at(bone).setup;
        // Starts from the setup and not from the last rest, so shifts of an earlier skin do not
        // add up. A setup scale of 2 with a shift of 1.5 gives 3.
        _joints[bone].rest = {setup.position + shift.position, setup.rotation + shift.rotation,
                              setup.scale * shift.scale};
    }
    _isStale = true;
}

void Skeleton::SetSlotVisible(int slot, bool visible) {
    _hiddenSlots.at(slot) = !visible;
    _isStale = true;
}

void Skeleton::SetToSetupPose() {
    _hiddenSlots.assign(_hiddenSlots.size(), false);
    // Trailing tips jump to their targets at the next refresh. SetSlotsToSetupPose leaves them
    // swinging.
    _isStill = true;
    _isStale = true;
}

void Skeleton::SetSlotsToSetupPose() {
    _hiddenSlots.assign(_hiddenSlots.size(), false);
    _isStale = true;
}

void Skeleton::Advance(float seconds) {
    _tracks.Advance(seconds);
    _secondsSincePosed += seconds;
    _isStale = true;
}

void Skeleton::Carry(Vec2 distance) {
    for (Joint& joint : _joints) {
        // Tips are kept in the figure's space, which moves along with it. When the figure goes 3
        // to the right, a tip that stays behind in the world goes 3 to the left here.
        joint.tip -= distance;
    }
}

const glm::mat3& Skeleton::BoneMatrix(int bone) {
    Refresh();
    return _joints.at(bone).matrix;
}

// The span is good until the next refresh, which rebuilds the list.
std::span<const Skeleton::Piece> Skeleton::Pieces() {
    Refresh();
    return _pieces;
}

void Skeleton::Refresh() {
    if (!_isStale) {
        return;
    }
    // Has to be settled before the bones are placed, as Trail reads it; the time is reset only
    // after they have used it.
    _isStill = _isStill || _secondsSincePosed > MAX_GAP;
    _pose = _rig.setupPose;
    _tracks.Apply(_pose);
    for (int bone = 0; bone < std::ssize(_joints); ++bone) {
        PlaceBone(bone);
    }
    CollectPieces();
    _secondsSincePosed = 0;
    _isStale = false;
    _isStill = false;
}

void Skeleton::PlaceBone(int bone) {
    using enum Property;
    Joint& joint = _joints[bone];
    // The floor keeps the square root and the division below valid.
    const float stretch = std::max(1 + _pose.At(bone, Stretch), 0.05f);
    Placement local = joint.rest;
    local.position += Vec2(_pose.At(bone, X), _pose.At(bone, Y));
    local.rotation += _pose.At(bone, Rotation);
    local.skew += _pose.At(bone, Skew);
    // Stretching keeps the area: a stretch of 4 makes the bone four times as long and half as
    // wide.
    local.scale *= Vec2((1 + _pose.At(bone, ScaleX)) / std::sqrt(stretch), (1 + _pose.At(bone, ScaleY)) * stretch);

    const Rig::Bone& setup = _rig.bones[bone];
    joint.matrix = setup.parent == Rig::NONE ? local.Matrix() : Compose(_joints[setup.parent].matrix, local.Matrix());
    if (setup.upright) {
        // The parent's matrix moves only the rest position. The animated offset and the bone's own
        // rotation and scale are added unturned.
        local.position += Vec2(_joints[setup.parent].matrix * Vec3(joint.rest.position, 1)) - joint.rest.position;
        joint.matrix = local.Matrix();
    }
    if (setup.trail != Vec2(0, 0)) {
        Trail(setup, joint);
    }
}

void Skeleton::Trail(const Rig::Bone& bone, Joint& joint) const {
    // The zero as third component leaves out the joint's position, so this is a direction and a
    // length only.
    const Vec2 reach = joint.matrix * glm::vec3(bone.trail, 0);
    const Vec2 target = Vec2(joint.matrix[2]) + reach;
    const float length = glm::length(reach);
    // A reach of almost no length would blow up the divisions by `length` below.
    if (_isStill || length < 0.01f) {
        joint.tip = target;
        joint.tipVelocity = {0, 0};
        return;
    }
    // Whole spring steps, then what is left over.
    const int steps = static_cast<int>(std::ceil(_secondsSincePosed / SPRING_STEP));
    for (int index = 0; index < steps; ++index) {
        // A gap of 0.025 s is taken as steps of 0.01, 0.01 and 0.005.
        const float step = std::min(_secondsSincePosed - static_cast<float>(index) * SPRING_STEP, SPRING_STEP);
        // The velocity is updated before the tip moves by it, which keeps a stepped spring from
        // gaining energy.
        joint.tipVelocity += ((target - joint.tip) * STIFFNESS / bone.softness - joint.tipVelocity * DAMPING) * step;
        joint.tip += joint.tipVelocity * step;
    }
    // Measured in lengths of the reach: with a reach of 40 the tip stays within 22 of its target.
    // The tip is pulled back too, so the next refresh starts from there.
    Vec2 lag = (joint.tip - target) / length;
    if (glm::length(lag) > MAX_LAG) {
        lag = glm::normalize(lag) * MAX_LAG;
        joint.tip = target + lag * length;
    }
    const Vec2 along = reach / length;
    // The sideways part of the lag, used as an angle in radians: 0.2 turns the bone by about 11.5
    // degrees.
    const float turn = along.x * lag.y - along.y * lag.x;
    const glm::mat3 swing = Placement{.rotation = glm::degrees(turn)}.Matrix();
    // The third column stays, so the bone swings about its joint. Children are placed later and
    // follow the swing.
    for (int axis = 0; axis < 2; ++axis) {
        const Vec2 side = joint.matrix[axis];
        // Lengthens or shortens along the reach only: a lag of 0.4 in that direction adds 14
        // percent.
        const Vec2 stretched = side + along * glm::dot(side, along) * glm::dot(lag, along) * LAG_STRETCH;
        joint.matrix[axis] = swing * glm::vec3(stretched, 0);
    }
}

void Skeleton::CollectPieces() {
    using enum Property;
    _pieces.clear();
    for (int index = 0; index < std::ssize(_rig.slots); ++index) {
        const int picture = static_cast<int>(_pose.At(index, Picture));
        const auto share = [&](Property property) { return std::clamp(_pose.At(index, property), 0.0f, 1.0f); };
        if (picture == Rig::NONE || _hiddenSlots[index] || share(Alpha) == 0) {
            continue;
        }
        const Rig::Slot& slot = _rig.slots[index];
        const Attachment& attachment = AttachmentOf(picture);
        // The extra half puts a shifted piece past its neighbour and not level with it: slot 2
        // with a shift of 1 gets 3.5, beyond slot 3.
        const float shift = _pose.At(index, Order);
        _pieces.push_back({.picture = picture,
                           .matrix = Compose(_joints[slot.bone].matrix, Compose(slot.matrix, attachment.matrix)),
                           .color = attachment.color * Color{share(Red), share(Green), share(Blue), share(Alpha)},
                           .additive = slot.additive,
                           .order = static_cast<float>(index) + shift + std::clamp(shift, -0.5f, 0.5f)});
    }
    // An insertion sort: few pieces are out of place, and it needs no memory.
    for (auto piece = _pieces.begin(); piece != _pieces.end(); ++piece) {
        // All pieces before this one are sorted already, so comparing with the last of them is
        // enough. upper_bound places it after equals, which keeps slot order on a tie.
        if (piece != _pieces.begin() && piece->order < piece[-1].order) {
            std::rotate(std::ranges::upper_bound(_pieces.begin(), piece, piece->order, {}, &Piece::order), piece,
                        piece + 1);
        }
    }
}

} // namespace engine

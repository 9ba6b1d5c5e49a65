#pragma once

#include "engine/skeleton/animation_state.hpp"

#include <span>

namespace engine {

/// One figure made from a rig: what it plays and wears, and where that puts its pictures. Time is cheap to advance;
/// the pose is worked out only when somebody asks for it. Lengths are the rig's own units.
class Skeleton {
public:
    /// One picture to draw.
    struct Piece {
        int picture = 0;
        glm::mat3 matrix{1};
        Color color{1, 1, 1, 1};
        bool additive = false;
        float order = 0;
    };

    explicit Skeleton(const Rig& rig);

    const Rig& GetRig() const { return _rig; }
    /// Whoever takes the tracks may change them, so the pose counts as stale.
    AnimationState& Tracks();
    const AnimationState& Tracks() const { return _tracks; }

    const Skin& GetSkin() const { return _skin; }
    void SetSkin(Skin skin);
    const Attachment& AttachmentOf(int picture) const { return *_attachments[picture]; }
    void SetSlotVisible(int slot, bool visible);
    /// Shows hidden slots again and stills the trailing bones.
    void SetToSetupPose();
    /// Shows every slot again, leaving the bones where they are.
    void SetSlotsToSetupPose();

    void Advance(float seconds);
    /// Tells it that the whole figure has moved, which the trailing bones feel.
    void Carry(Vec2 distance);

    const glm::mat3& BoneMatrix(int bone);
    /// Back to front.
    std::span<const Piece> Pieces();

private:
    struct Joint {
        Placement rest{};
        glm::mat3 matrix{1};
        Vec2 tip{0, 0};
        Vec2 tipVelocity{0, 0};
    };

    void Refresh();
    void PlaceBone(int bone);
    void Trail(const Rig::Bone& bone, Joint& joint) const;
    void CollectPieces();

    const Rig& _rig;
    AnimationState _tracks;
    Skin _skin;
    std::vector<const Attachment*> _attachments;
    std::vector<bool> _hiddenSlots;
    Pose _pose;
    std::vector<Joint> _joints;
    std::vector<Piece> _pieces;
    float _secondsSincePosed = 0;
    bool _isStale = true;
    bool _isStill = true;
};

} // namespace engine

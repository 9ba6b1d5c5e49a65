#pragma once

#include "engine/core/enum_names.hpp"

namespace lumbrook::hub {

/// A member's name is the name of its animation in the adult and blob rigs. A blob has only those that it needs.
ENGINE_ENUM(CharAnimations, Idle, InAir01, LeftWalk, RightWalk, IdleMerge, OverlapMerge, Jump, RotateLeft, RotateRight,
            JumpFrontNoShadow, RightRun, BallHitLeft01, BallHitLeft02, BallHitRight01, BallHitRight02, IdleLeft,
            IdleRight, Talk1, Talk2, ShakeHead, NodHead, Happy, Panting, PantingDetermined, Dance1, Dance2, Dance3,
            Dance4, Eat, TryOpenGiftLeft, TryOpenGiftRight, BroomStart, BroomEnd, BroomRestLeft, BroomRestRight,
            BroomSweatLeft, BroomSweatRight, BroomIdleLeft01, BroomIdleLeft02, BroomIdleRight01, BroomIdleRight02,
            BroomWalkLeft, BroomWalkRight, BroomTransition, BroomIdleStandFront, BroomIdleStandLeft,
            BroomIdleStandRight, LeftRun, IdleSitLeft01, IdleSitLeft02, IdleSitLeft03, IdleSitRight01, IdleSitRight02,
            IdleSitRight03, Dance5, Dance6, Dance7, Dance8, SpinnerSit, SpinnerStand, InAir02, InAir03, RollRight01,
            RollRight02, BasketballThrowLeft01, BasketballThrowLeft02, TreeSleep01, TreeSleep02, SleepSittingLeft01,
            SleepSittingLeft02, DrinkCoconutSitting, BumpIntoLeft01, BumpIntoLeft02, BumpIntoRight01, BumpIntoRight02,
            OnDrop, DiscoBallSit01, DiscoBallSit02, IdleLeft02, IdleRight02, IdleLeft03, IdleRight03, Talk3,
            basketballThrowIdle, IdleBlowBubblesLeft01, IdleBlowBubblesLeft02, IdleBlowBubblesRight01,
            IdleBlowBubblesRight02, IdleDizzy, Hearts, Dance9, Dance10, Eat2, IdleLeft04, IdleRight04, Pose1, Pose2,
            Pose3, Pose4, Pose5, SwingLeft, SwingLeftSit, DusterStartLeft01, DusterStartLeft02, DusterStartRight01,
            DusterStartRight02, DusterWalkLeft, DusterWalkRight, DusterIdleLeft01, DusterIdleLeft02, DusterIdleRight01,
            DusterIdleRight02, DusterEndLeft01, DusterEndLeft02, DusterEndRight01, DusterEndRight02, DusterRestLeft,
            DusterRestRight, DusterSweatLeft, DusterSweatRight);

/// The tracks on which the rigs put their animations: poses, walks, talking, and hearts. Callers that address a track
/// by number use 0 to 2.
ENGINE_ENUM(CharAnimationTracks, Full, Movement, Emotion, Particles);

} // namespace lumbrook::hub

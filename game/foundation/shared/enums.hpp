#pragma once

#include "engine/core/enum_names.hpp"

// The enumerations that every scene shares. Their numbers and names are in saved files, so they never change.
namespace lumbrook {

/// A member's name is the name under which the scene is registered with the engine.
ENGINE_ENUM(Scene, QuillIntro = -2, Intro = -1, Home = 0, ClawMinigame = 1, Map = 2, Yard = 3, Beach = 4);

ENGINE_ENUM(HubAreaType, Home, Yard, Beach);

/// Palmie lives in no area; only old saves hold its number.
ENGINE_ENUM(PombleType, PinkyHeart = 0, Midnight = 1, Clover = 6, Bubbles = 7, Scientist = 8, Spark = 9, Cloudy = 10,
            Bounce = 11, Blossom = 12, Acorn = 13, Firefly = 14, Palmie = 15, Wavie = 16, Fin = 17, Bloom = 18,
            Octo = 19);

ENGINE_ENUM(CharType, Blob, Adult);

/// How far a kind has come. Later members are further, so they may be compared.
ENGINE_ENUM(CharProgressState, Unknown, Capsule, Blob, Adult);

ENGINE_ENUM(CapsuleSpotState, Locked, Empty, Reserved, Occupied);

ENGINE_ENUM(ToyType, Hammock, FlowerPool, Volleyball, Slide, Cactus, Trampoline, Speaker, Treadmill, Swing, Bath,
            Spinner = 11, Basketball = 12);

ENGINE_ENUM(FoodTypes, Strawberry = 0, Melon = 1, Apple = 3, Blueberry, Candy, Donut, Peach, Dragonfruit, Mangosteen,
            Chocolate, YellowSourGummy, GreenSourGummy);

/// What a character can hold in its hands.
ENGINE_ENUM(ItemTypes, GlowstickGreenLeft, GlowstickPurpleLeft, GlowstickRedLeft, GlowstickYellowLeft,
            GlowstickGreenRight, GlowstickPurpleRight, GlowstickRedRight, GlowstickYellowRight, BalloonBlueLeft,
            BalloonPinkLeft, BalloonYellowLeft, BalloonBlueRight, BalloonPinkRight, BalloonYellowRight, Broom,
            BubbleMaker);

ENGINE_ENUM(CharPartyCloth, Glasses01, Glasses02, Glasses03, Glasses04, Hat01, Hat02, Hat03, Hat04);

ENGINE_ENUM(OccupiableObjectType, FoodSeats, SakuraTree);

ENGINE_ENUM(ClawType, BasicClaw, BigClaws, Magnet, RainbowVacuum, BalloonShooter);

ENGINE_ENUM(ClawActionType, Place, PickUp);

ENGINE_ENUM(Directions, Left, Right);

ENGINE_ENUM(CapsuleShopOpenType, Button, Toy);

} // namespace lumbrook

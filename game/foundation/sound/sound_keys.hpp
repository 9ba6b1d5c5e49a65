/*
 * Names the mixer groups and the keys by which sounds are requested, one enumeration per pack. A
 * key is the enumeration together with the member, so packs can reuse a member name such as Open
 * or Tap without clashing. As members double as clip names, renaming one means renaming its clip
 * too.
 */
#pragma once

#include "engine/core/enum_names.hpp"

namespace lumbrook {

ENGINE_ENUM(MixerGroup, Ambient, Master, Music, SFX, UI);

// Each enumeration below keys one sound pack; a member's name is also the name of its clip.

ENGINE_ENUM(BeachToySound, HammockJump, Slide, VolleyballHit, FlowerPoolJump, SlideJump, HammockTransitionToSit,
            HammockTransitionToDefault, VolleyballInteractionStart, VolleyballInteractionEnd);

ENGINE_ENUM(CapsuleSounds, Tap, Open);

// Adult and blob versions of a sound are separate members, so the caller picks by the character's
// stage; members without either prefix, such as Jump or Nod, do not tell the stages apart.
ENGINE_ENUM(CharacterSounds, AdultTap, Drop, AdultHappy, AdultEat, BasketballThrow, BlobTap, AdultTalk, BlobTalk,
            BlobHappy, AdultSleep, BlobSleep, BlobSleepInterrupt, BlobEat, Jump, BallHit, BumpInto, JumpHappy, Nod,
            AdultGiftboxTryOpen, AdultDrinkCoconut, Panting, PantingDetermined, AdultDusterIdle, AdultDusterInterrupt,
            AdultSweepIdle, AdultSweepInterrupt, ShakeHead, AdultShout, AdultLaugh, WaterJumpIn, WaterJumpOut);

ENGINE_ENUM(ClawGameSound, Exit, GrabCoin, GrabMaterial, GrabSpecial, GrabBalloon, GrabFood, PopBubble);

// The exact spelling of each member is what matches its clip, UserMagnet included.
ENGINE_ENUM(ClawSound, UseBasicClaw, NoEnergy, ActivatePowerUp, UserMagnet, UseVacuum, UseBalloonShooter, UseBigClaw,
            ClawMove);

ENGINE_ENUM(ClawUISound, CollectSpecial, CollectMaterial, CollectFood, CollectPowerUp, CollectCoins);

ENGINE_ENUM(EffectSound, XpFly, XpCollect, BalloonPop, BubbleMaker);

ENGINE_ENUM(GiftBoxSound, Drop, Rattle, Open, SpawnCapsule, SpawnCoins, SpawnMaterials, BoxHide);

// The two CactusBloom members are independent keys, and Loop in a name does not by itself make a
// sound repeat.
ENGINE_ENUM(HomeToySound, CactusJump, SpeakerLoop, TreadmillLoop, TrampolineJump, CactusBloom01, CactusBloom02,
            CactusUnBloom);

ENGINE_ENUM(HubSound, Merge, MergeAvailable, BuildHouse, Tap, CapsuleAppear, OpenToyBox, ToyInteractionParticle);

// The numbering skips 3: EnergyFull is 2, ClawButtonActivate is 4 and the rest follow as 5, 6 and
// 7. A member inserted before the explicit 4 leaves those later values alone.
ENGINE_ENUM(HubUISound, OpenShop, Buy, EnergyFull, ClawButtonActivate = 4, CompletePurchase, NewCharTypeUnlock,
            NewUnlock);

ENGINE_ENUM(PartySound, PartyStart, PartyEnd, Chimes, Horn, DiscoBallHide, Cheer);

// OpenShop is also a member of HubUISound, and the enumeration used decides which pack is meant.
ENGINE_ENUM(UISounds, Click, LoadingTransition, OpenPopup, ClosePopup, HintShow, GainEnergy, OpenShop,
            NotEnoughCurrency, GainCoin, GainMaterial);

ENGINE_ENUM(YardToySound, SpinnerSpin, SwingLoop, BathLoop, BasketballScore, BasketballMiss);

} // namespace lumbrook

/*
 * Turns an effect into the name of its clip and plays it as a one-shot on a single audio source.
 * The static call and the call by name both end in PlaySound(Sounds), which makes the checks. Mint
 * loading instead uses the source's own clip slot and loops until stopped.
 */
#include "game/board/sound/sound_manager.h"

#include "engine/game_object.h"
#include "engine/log.h"

void SoundManager::Start() {
  if (!audioSource) audioSource = GetComponent<engine::AudioSource>();
}

const std::string* SoundManager::ClipOf(Sounds s) const {
  switch (s) {
#define IA_SOUND_CLIP_CASE(name) \
  case Sounds::name:             \
    return &name;
    // The list expands to one case per effect, so an effect added to IA_SOUNDS gets its field and
    // its case together.
    IA_SOUNDS(IA_SOUND_CLIP_CASE)
#undef IA_SOUND_CLIP_CASE
  }
  return nullptr;
}

void SoundManager::Play(Sounds s) {
  if (SoundManager* sounds = Instance()) sounds->PlaySound(s);
}

void SoundManager::PlaySound(Sounds s) {
  if (s == Sounds::CoinProduce) return;
  const std::string* clip = ClipOf(s);
  if (clip == nullptr || clip->empty()) return;
  if (!audioSource) {
    engine::Log::Warning("SoundManager has no audio source");
    return;
  }
  audioSource->PlayOneShot(*clip);
}

void SoundManager::PlaySound(std::string_view sound) {
  const std::optional<Sounds> s = SoundFromName(sound);
  if (!s) {
    engine::Log::Warning("Unknown sound: " + std::string(sound));
    return;
  }
  PlaySound(*s);
}

void SoundManager::StartPlayMintLoading() {
  if (!audioSource) return;
  audioSource->clip = MintLoading;
  audioSource->loop = true;
  audioSource->Play();
}

void SoundManager::StopPlayMintLoading() {
  if (!audioSource) return;
  audioSource->Stop();
  audioSource->loop = false;
}

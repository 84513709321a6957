// The main controller's three sound channels.
#include "core/game_data.h"
#include "core/game_main.h"
#include "core/key_def.h"
#include "core/resource_def.h"
#include "core/resource_manager.h"
#include "engine/audio/audio_source.h"

namespace lexivo {
namespace {

// The sound switch is read at each play, so a change counts from the next effect on. An effect
// that is already playing is not cut short by it.
void PlayEffect(const Ref<engine::AudioSource>& channel, engine::AudioClipPtr clip) {
    if (channel && clip && !GameMain::GetAudioSwitches().closeSound) channel->Play(std::move(clip));
}

}  // namespace

void GameMain::SetUpAudio() {
    // "sound_open" and "music_open" are true when switched off; existing saves depend on it.
    GetAudioSwitches().closeSound = GameData::GetInstance().GetBool(KeyDef::GD_SOUND_CLOSE);
    GetAudioSwitches().closeMusic = GameData::GetInstance().GetBool(KeyDef::GD_MUSIC_CLOSE);

    // The three sources are told apart only by their order on the object, so moving one there
    // would change which sounds share a channel.
    const auto channels = GetObject().GetAll<engine::AudioSource>();
    m_BgmAudioSource = channels.at(0);
    m_SoundAudioSource = channels.at(1);
    m_OtherAudioSource = channels.at(2);
    // Comes last because PlayBgm reads both the music switch and the channel set above.
    PlayBgm(ResourceDef::MUSIC_HOME_BGM);
}

// While music is off the name is not kept, so switching it on has to be followed by another call.
void GameMain::PlayBgm(std::string_view name) {
    if (!Instance() || !Instance()->m_BgmAudioSource || GetAudioSwitches().closeMusic) return;
    engine::AudioSource& channel = *Instance()->m_BgmAudioSource;
    engine::AudioClipPtr clip = ResourceManager::LoadAudioClip(name);
    // Asking for the music that is already playing leaves it running instead of starting it over.
    if (channel.Clip() != clip || !channel.IsPlaying()) channel.Play(std::move(clip), true);
}

void GameMain::StopBgm() {
    if (Instance() && Instance()->m_BgmAudioSource) Instance()->m_BgmAudioSource->Stop();
}

void GameMain::PlaySound(std::string_view name) {
    if (Instance()) PlayEffect(Instance()->m_SoundAudioSource, ResourceManager::LoadAudioClip(name));
}

void GameMain::StopSound() {
    if (Instance() && Instance()->m_SoundAudioSource) Instance()->m_SoundAudioSource->Stop();
}

void GameMain::PlayOtherSound(std::string_view name) {
    PlayOtherSound(ResourceManager::LoadAudioClip(name));
}

void GameMain::PlayOtherSound(engine::AudioClipPtr clip) {
    if (Instance()) PlayEffect(Instance()->m_OtherAudioSource, std::move(clip));
}

}  // namespace lexivo

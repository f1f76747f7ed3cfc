#pragma once
// The ringing of an electric bell, made in code: the hammer of a buzzing armature strikes a
// steel gong eighteen times a second, and the gong rings on between the strikes.
#include <cstdint>
#include <vector>

inline constexpr int kBellSampleRate = 22050;

// A mono 16-bit PCM WAV file of exactly one second that loops without a seam.
std::vector<std::uint8_t> makeBellWav();

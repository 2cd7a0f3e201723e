// Runs the framework benchmarks and prints the ratios against their peers of the same run:
//   message send / direct virtual calls for 1, 10 and 100 receivers (goal <= 1.3),
//   Storage get and set / std::unordered_map over 100 keys,
//   SoundManager acquire, play and return of 16 pooled sounds / creating and destroying as many
//   audio sources, with a quiet output and through OpenAL (goal <= 0.5).
// With --check-ratios the exit status is 1 when a goal is missed.

#include <string>

#include "BenchProgram.h"

int main(int argc, char** argv) {
    bench::BenchProgram program(argc, argv);
    if (!program.Run())
        return 1;
    for (const char* n : {"1", "10", "100"})
        program.Ratio("message send / direct virtual calls, " + std::string(n) + " receivers",
                      std::string("BM_MessageSend/") + n, std::string("BM_DirectVirtualCalls/") + n,
                      1.3);
    program.Ratio("Storage get / std::unordered_map, 100 keys", "BM_StorageGetInt",
                  "BM_UnorderedMapGetInt");
    program.Ratio("Storage set / std::unordered_map, 100 keys", "BM_StorageSetInt",
                  "BM_UnorderedMapSetInt");
    for (const char* output : {"quiet", "openal"})
        program.Ratio("SoundManager pool / direct audio sources, 16 sounds, " +
                          std::string(output) + " output",
                      std::string("BM_SoundManagerPool/") + output,
                      std::string("BM_DirectAudioSources/") + output, 0.5);
    return program.ExitStatus();
}

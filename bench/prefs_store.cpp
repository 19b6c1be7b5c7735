// The protected preference store: a read of a key whose cipher is cached (the ruby label
// reads the balance at every refresh), the first read of a key (the key derivation), and
// a balance change with its save to disk.
#include <benchmark/benchmark.h>

#include "engine/storage/DeviceStore.h"
#include "kit/store/CPlayerPrefs.h"
#include "kit/store/CurrencyController.h"
#include "tests/support/TempDir.h"

namespace {

StoreSettings BenchSalts() {
  StoreSettings settings;
  settings.salt = 424242;
  settings.derivationSalt.fill(0x5A);
  return settings;
}

struct BenchStore {
  BenchStore() : store(std::move(engine::DeviceStore::Open(dir / engine::DeviceStore::FILE_NAME).store.value())) {
    CPlayerPrefs::Open(store, BenchSalts());
  }
  ~BenchStore() { CPlayerPrefs::Close(); }
  engine::testing::TempDir dir;
  engine::DeviceStore store;
};

void ReadCachedKey(benchmark::State& state) {
  BenchStore bench;
  CPlayerPrefs::SetInt("coins", 125);
  for (auto _ : state) {
    benchmark::DoNotOptimize(CPlayerPrefs::GetInt("coins", 10));
  }
}
BENCHMARK(ReadCachedKey);

void FirstReadOfAKey(benchmark::State& state) {
  BenchStore bench;
  CPlayerPrefs::SetInt("coins", 125);
  for (auto _ : state) {
    CPlayerPrefs::Open(bench.store, BenchSalts());  // empties the caches
    benchmark::DoNotOptimize(CPlayerPrefs::GetInt("coins", 10));
  }
}
BENCHMARK(FirstReadOfAKey);

void CreditWithSave(benchmark::State& state) {
  BenchStore bench;
  for (auto _ : state) {
    CurrencyController::CreditBalance(1);
  }
}
BENCHMARK(CreditWithSave)->Unit(benchmark::kMicrosecond);

}  // namespace

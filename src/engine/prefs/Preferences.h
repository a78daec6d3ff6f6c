#pragma once
// The key-value preference store the game keeps its settings and save in.
// Writes are buffered until Flush(); readers see buffered values at once.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace rk {

class Preferences {
 public:
  virtual ~Preferences() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
  virtual float GetFloat(std::string_view key, float fallback = 0.f) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback = {}) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetFloat(std::string_view key, float value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;
  virtual void DeleteAll() = 0;
  /// Makes every change so far durable. Returns false when it could not.
  virtual bool Flush() = 0;
  /// True when the key has a stored value that could not be read (it failed to decrypt or
  /// authenticate): absent for readers, but not the same as never written.
  virtual bool IsDamaged(std::string_view /*key*/) const { return false; }
};

/// Keeps everything in memory: for tests and for runs without a data directory.
class MemoryPreferences final : public Preferences {
 public:
  using Value = std::variant<int, float, std::string>;

  bool HasKey(std::string_view key) const override { return values_.find(key) != values_.end(); }
  int GetInt(std::string_view key, int fallback) const override;
  float GetFloat(std::string_view key, float fallback) const override;
  std::string GetString(std::string_view key, std::string_view fallback) const override;
  void SetInt(std::string_view key, int value) override { values_[std::string(key)] = value; }
  void SetFloat(std::string_view key, float value) override { values_[std::string(key)] = value; }
  void SetString(std::string_view key, std::string_view value) override {
    values_[std::string(key)] = std::string(value);
  }
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override { values_.clear(); }
  bool Flush() override {
    ++flushes_;
    return true;
  }
  int Flushes() const { return flushes_; }

 private:
  std::map<std::string, Value, std::less<>> values_;
  int flushes_ = 0;
};

}  // namespace rk

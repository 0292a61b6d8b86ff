#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/scene/node.hpp"

// The pieces that the settings pages are made of.
namespace mornetta {

class IAdTracking;
class Image;
class Text;
class Toggle;

// One row of a choice, on the node of its toggle. The row that is on cannot be pressed again.
class SettingsOption final : public Component {
 public:
  SettingsOption(Image& iconImage, Text& labelText);

  mornetta::Toggle& Toggle() const;
  void SetOn();
  void SetOff();
  void SetIconColor(Color color);
  void SetLabelText(std::string text);

 private:
  void Awake() override;
  void OnValueChanged(bool isOn);

  Ref<Image> icon;
  Ref<Text> label;
};

class LanguageSelectionOption final : public Component {
 public:
  using Callback = std::function<void(const std::string& languageCode)>;

  LanguageSelectionOption(std::string languageCode, SettingsOption& settingsOption)
      : _languageCode(std::move(languageCode)), _settingsOption(settingsOption) {}

  const std::string& LanguageCode() const { return _languageCode; }
  void SetSelectionCallback(Callback callback) { OnSelected = std::move(callback); }
  void SetOn() { _settingsOption->SetOn(); }
  void SetOff() { _settingsOption->SetOff(); }

 private:
  void Start() override;
  void OnValueChanged(bool isOn);

  std::string _languageCode;
  Ref<SettingsOption> _settingsOption;
  Callback OnSelected;
};

// Names a level, on the node of its button.
class LevelSelectionButton final : public Component {
 public:
  void SetData(int levelIndex, std::string levelId);
  void OnClick(std::function<void()> callback);

  Ref<Text> levelNumberPresenter;
  Ref<Text> levelInfoPresenter;
};

// Says in the text of its node whether the system lets adverts be personalised.
class AdsPreferencesPresenter final : public Component {
 public:
  AdsPreferencesPresenter(std::string adsOnKey, std::string adsOffKey)
      : _adsOnKey(std::move(adsOnKey)), _adsOffKey(std::move(adsOffKey)) {}

  void SetDependencies(const IAdTracking& adTracking) { _adTracking = adTracking; }
  // No in the editor, and when the system cannot say.
  static bool CheckIdfa(const IAdTracking& adTracking);

 private:
  void Start() override;

  std::string _adsOnKey;
  std::string _adsOffKey;
  Injected<const IAdTracking> _adTracking;
};

}  // namespace mornetta

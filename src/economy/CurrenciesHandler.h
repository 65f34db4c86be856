#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "economy/CreditSource.h"
#include "economy/CurrencyTypes.h"
#include "helpers/Pool.h"
#include "platform/anim/Animator.h"
#include "platform/core/Core.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The wallet of a scene: one record per currency, saved balances, counters, and rewards that
// fly to their counter as 3D coins or icons and are credited when they arrive.
class CurrenciesHandler : public platform::Component {
  public:
    // One currency: its balance, its counter and the look of its rewards.
    class Currency {
      public:
        std::string name;

      private:
        int64_t amount = 0;  // read through Amount(), written only by Update

      public:
        int64_t Amount() const { return amount; }
        platform::Vector3 iconScale{1.0f, 1.0f, 1.0f};
        CurrencyTypes type = CurrencyTypes::Coins;
        platform::Action OnChanged;
        // The counter; may be left empty.
        platform::Ref<platform::Text> amountText;
        // The counter's animation, trigger "pop".
        platform::Ref<platform::Animator> anim;
        platform::SpritePtr icon;
        // The 3D coin: a template whose root carries a rigid body.
        platform::Template coinTemplate;
        // The counter's place.
        platform::Ref<platform::SceneObject> iconTarget;
        Wexa::Helpers::Pool<platform::Rigidbody> spawnedObjs;

        platform::SpritePtr Icon() const { return icon; }
        platform::Vector3 GetTargetPos() const { return iconTarget->Position(); }

        // Loads the balance and creates the coin pool.
        void Init();
        void Update(int64_t value, bool playAnim, bool fromStart);
        platform::Rigidbody* Get3DObj() { return spawnedObjs.GetAvailableObject(); }

      private:
        void Save();
        void Load();
    };

    std::vector<Currency> currencies;
    // Template of the flying icons; they fly in floatingIconLayer, the layer it belongs to.
    platform::Template floatingIcon;
    platform::Ref<platform::SceneObject> floatingIconLayer;
    platform::Ref<platform::Camera> cam;
    platform::Ref<platform::Camera> canvasCam;
    platform::Ref<platform::Canvas> canvas;
    platform::AnimationCurve outBack = platform::AnimationCurve::OutBack();
    platform::AnimationCurve inSine = platform::AnimationCurve::InSine();
    platform::Vector3 min3DCurrencyExplosionForce{-150.0f, 150.0f, -150.0f};
    platform::Vector3 max3DCurrencyExplosionForce{150.0f, 450.0f, 150.0f};
    Wexa::Helpers::Pool<platform::Image> icons;
    platform::Action OnCurrencyChanged;

    static CurrenciesHandler* GetInstance();

    void UpdateCurrency(int64_t amount, CurrencyTypes type, bool fromStart = false,
                        bool playAnim = false, CreditSource source = CreditSource::Other);
    void AddCurrencyOnChangedAction(CurrencyTypes type, std::function<void()> act);
    int64_t GetAmount(CurrencyTypes type);
    bool CanBuy(float amount, CurrencyTypes type);
    platform::SpritePtr GetCurrencyIcon(CurrencyTypes type);
    const std::string& GetCurrencyName(CurrencyTypes type);

    void Spawn3DCurrency(int64_t amount, CurrencyTypes type, platform::Vector3 worldPos,
                         bool isFake = false, CreditSource source = CreditSource::Other);
    // Makes that many coins of the type and icons up front, so that the frames throwing them
    // build none.
    void Prepare3DCurrency(CurrencyTypes type, int count);
    // Makes that many icons up front, for flights without a coin.
    void Prepare2DCurrency(int count);
    // Returns the flight that carries the amount, so a caller can tell when it has landed.
    platform::SequenceHandle Spawn2DCurrency(int64_t amount, CurrencyTypes type,
                                             platform::Vector3 pos, bool isUI, bool isFake = false,
                                             CreditSource source = CreditSource::Other);
    // Ends the listed flights still under way at once: their icons hide and what they carry is
    // credited now, saved in this frame.
    void LandNow(const std::vector<platform::SequenceHandle>& flights);
    // The same for every flight still under way.
    void LandAllNow();

    void Awake() override;

  private:
    // A flight under way: what it carries, and its icon once it has one.
    struct Flight {
        uint64_t id;
        platform::SequenceHandle sequence;
        CurrencyTypes type;
        int64_t amount;
        CreditSource source;
        platform::Ref<platform::Image> icon;
    };

    static inline platform::Ref<CurrenciesHandler> Instance;
    std::vector<Flight> flying;
    uint64_t lastFlight = 0;

    Currency& GetCurrency(CurrencyTypes type);
    platform::Vector3 TargetOf(const Currency& curr) const;
    platform::SequenceHandle StartFlight(CurrencyTypes type, platform::Vector3 targetPos,
                                         int64_t amount, CreditSource source,
                                         platform::Ref<platform::Rigidbody> curr3D,
                                         std::optional<platform::Vector3> startPos);
    Flight* FlightOf(uint64_t id);
    platform::Sequence CurrencyMovement(uint64_t flight, CurrencyTypes type,
                                        platform::Vector3 targetPos, int64_t amount,
                                        CreditSource source,
                                        platform::Ref<platform::Rigidbody> curr3D,
                                        std::optional<platform::Vector3> startPos);
};

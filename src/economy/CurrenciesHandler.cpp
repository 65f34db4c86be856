/*
 * Keeps the balances of a scene and flies rewards to their counters. The spawn methods go through
 * StartFlight, which lists a Flight and starts CurrencyMovement, the sequence that moves the icon
 * and credits the amount on arrival. LandNow takes the shortcut: it stops listed flights and
 * credits them at once. Both ways remove the record from flying before they call UpdateCurrency,
 * so an amount is credited once.
 */
#include "economy/CurrenciesHandler.h"

#include <algorithm>

#include "helpers/VectorExtensions.h"
#include "shell/Feedback.h"
#include "shell/PlayReport.h"

using platform::Random;
using platform::Ref;
using platform::Rigidbody;
using platform::Sequence;
using platform::SequenceHandle;
using platform::Time;
using platform::Vector3;
using Wexa::Helpers::VectorExtensions;

// Searches the scene when no handler is registered yet, so a caller may come before Awake.
CurrenciesHandler* CurrenciesHandler::GetInstance() {
    if (!Instance) Instance = platform::FindObjectOfType<CurrenciesHandler>();
    return Instance.Get();
}

void CurrenciesHandler::Awake() {
    // The newest handler wins: an earlier one still registered is destroyed, not this one.
    if (Instance && Instance.Get() != this) platform::Destroy(Instance.Get());
    Instance = this;
    for (Currency& curr : currencies) {
        curr.Init();
        // Runs after Init has loaded the balance. The zero amount leaves it as it is, and
        // fromStart keeps it out of the play report.
        UpdateCurrency(0, curr.type, true, false);
    }
    icons = Wexa::Helpers::Pool<platform::Image>(floatingIcon, true, 1.5f);
}

// The type must have a record in currencies, as the search result is dereferenced directly. The
// reference points into the vector and lasts only until that is resized.
CurrenciesHandler::Currency& CurrenciesHandler::GetCurrency(CurrencyTypes type) {
    return *std::find_if(currencies.begin(), currencies.end(),
                         [type](const Currency& c) { return c.type == type; });
}

void CurrenciesHandler::UpdateCurrency(int64_t amount, CurrencyTypes type, bool fromStart,
                                       bool playAnim, CreditSource source) {
    OnCurrencyChanged.Invoke();
    Currency& curr = GetCurrency(type);
    curr.Update(amount, playAnim, fromStart);
    // Zero amounts, such as those of purely decorative icons, are not reported. The balance passed
    // along is the one after the change.
    if (amount != 0 && !fromStart) PlayReport::Credit(amount, type, source, curr.Amount());
}

void CurrenciesHandler::AddCurrencyOnChangedAction(CurrencyTypes type, std::function<void()> act) {
    GetCurrency(type).OnChanged += std::move(act);
}

int64_t CurrenciesHandler::GetAmount(CurrencyTypes type) {
    return GetCurrency(type).Amount();
}

bool CurrenciesHandler::CanBuy(float amount, CurrencyTypes type) {
    return static_cast<float>(GetAmount(type)) >= amount;
}

platform::SpritePtr CurrenciesHandler::GetCurrencyIcon(CurrencyTypes type) {
    return GetCurrency(type).Icon();
}

const std::string& CurrenciesHandler::GetCurrencyName(CurrencyTypes type) {
    return GetCurrency(type).name;
}

Vector3 CurrenciesHandler::TargetOf(const Currency& curr) const {
    return VectorExtensions::WorldToCanvasPoint(curr.GetTargetPos(), *canvas, canvasCam.Get());
}

void CurrenciesHandler::Spawn3DCurrency(int64_t amount, CurrencyTypes type, Vector3 worldPos,
                                        bool isFake, CreditSource source) {
    // One coin per unit up to 20: an amount of 7 throws 7 coins, 500 throws 20.
    const int n = std::min(static_cast<int>(amount), 20);
    // An amount past the int range can truncate to nothing: no coin then, and no division by 0.
    if (amount < 1 || n < 1) return;
    const int64_t share = isFake ? 0 : amount / n;
    Currency& curr = GetCurrency(type);
    for (int i = 0; i < n; ++i) {
        Rigidbody* coin = curr.Get3DObj();
        coin->Owner().SetActive(true);
        coin->Owner().SetPosition(worldPos);
        // A pooled coin may still carry the motion of its last throw, which would add to the new
        // force.
        coin->SetVelocity(Vector3(0.0f));
        coin->SetAngularVelocity(Vector3(0.0f));
        const float r1 = Random::Range(-0.75f, 0.75f);
        const float r2 = Random::Range(1.0f, 1.5f);
        const float r3 = Random::Range(1.0f, 2.5f);
        coin->AddForce(Vector3(300.0f * r1, 300.0f * r2, 300.0f * r3));
        // No start position is passed, since the icon takes over where the coin is when its time
        // ends.
        StartFlight(type, TargetOf(curr), share, source, Ref<Rigidbody>(coin), {});
    }
}

void CurrenciesHandler::Prepare3DCurrency(CurrencyTypes type, int count) {
    GetCurrency(type).spawnedObjs.Fill(count, nullptr);
    // Each coin flight ends as an icon, so as many icons are needed as coins.
    Prepare2DCurrency(count);
}

void CurrenciesHandler::Prepare2DCurrency(int count) {
    icons.Fill(count, floatingIconLayer.Get());
    // Reserving room for a flight per icon spares the list from growing during play; the max keeps
    // a negative count from turning into a huge size.
    flying.reserve(static_cast<std::size_t>(std::max(icons.Count(), 0)));
}

SequenceHandle CurrenciesHandler::Spawn2DCurrency(int64_t amount, CurrencyTypes type, Vector3 pos,
                                                  bool isUI, bool isFake, CreditSource source) {
    const Currency& curr = GetCurrency(type);
    SequenceHandle crediting;
    for (int i = 0; i < 2; ++i) {
        const Vector3 targetPos = TargetOf(curr);
        // The camera has to match the space of pos: the canvas camera for a point on the
        // interface, the scene camera for one in the world.
        const Vector3 startPos =
            VectorExtensions::WorldToCanvasPoint(pos, *canvas, isUI ? canvasCam.Get() : cam.Get());
        // Two icons fly, but only the first carries the amount, so it is not credited twice. With
        // isFake neither carries any.
        const int64_t carried = i == 0 && !isFake ? amount : 0;
        SequenceHandle flight = StartFlight(type, targetPos, carried, source, nullptr, startPos);
        if (i == 0) crediting = flight;
    }
    return crediting;
}

void CurrenciesHandler::LandNow(const std::vector<SequenceHandle>& flights) {
    struct Landed {
        CurrencyTypes type;
        CreditSource source;
        int64_t amount;
    };
    // Sums by type and source: flights of 5 and 7 from Enemy and 10 from Prize, all coins, become
    // two updates, 12 and 10.
    std::vector<Landed> landed;
    std::erase_if(flying, [&](const Flight& flight) {
        if (std::find(flights.begin(), flights.end(), flight.sequence) == flights.end())
            return false;
        flight.sequence.Stop();
        if (flight.icon) flight.icon->Owner().SetActive(false);
        auto it = std::find_if(landed.begin(), landed.end(), [&](const Landed& sum) {
            return sum.type == flight.type && sum.source == flight.source;
        });
        if (it == landed.end()) it = landed.insert(landed.end(), {flight.type, flight.source, 0});
        it->amount += flight.amount;
        return true;
    });
    // Credited only after erase_if is done, because UpdateCurrency invokes listeners, and one that
    // starts a flight would change the list during the walk.
    for (const Landed& sum : landed)
        UpdateCurrency(sum.amount, sum.type, false, false, sum.source);
    // One landing cue for the whole batch, and none if no listed flight was still under way.
    if (!landed.empty()) Feedback::CoinLanded();
}

void CurrenciesHandler::LandAllNow() {
    std::vector<SequenceHandle> all;
    for (const Flight& flight : flying)
        all.push_back(flight.sequence);
    LandNow(all);
}

SequenceHandle CurrenciesHandler::StartFlight(CurrencyTypes type, Vector3 targetPos, int64_t amount,
                                              CreditSource source, Ref<Rigidbody> curr3D,
                                              std::optional<Vector3> startPos) {
    const uint64_t id = ++lastFlight;
    // Listed before the sequence starts, because CurrencyMovement writes its icon into this record
    // without a null check and may get there at once.
    flying.push_back({id, {}, type, amount, source, {}});
    const SequenceHandle sequence =
        StartSequence(CurrencyMovement(id, type, targetPos, amount, source, curr3D, startPos));
    // Looked up again by id, since the list may have changed while the sequence started.
    if (Flight* flight = FlightOf(id)) flight->sequence = sequence;
    return sequence;
}

// Flights are listed as they start, so by id.
CurrenciesHandler::Flight* CurrenciesHandler::FlightOf(uint64_t id) {
    auto it = std::lower_bound(flying.begin(), flying.end(), id,
                               [](const Flight& flight, uint64_t key) { return flight.id < key; });
    return it == flying.end() || it->id != id ? nullptr : &*it;
}

// All in real time: rewards keep flying during pause and at any time scale.
Sequence CurrenciesHandler::CurrencyMovement(uint64_t flight, CurrencyTypes type, Vector3 targetPos,
                                             int64_t amount, CreditSource source,
                                             Ref<Rigidbody> curr3D,
                                             std::optional<Vector3> startPos) {
    if (curr3D) {
        // The coin tumbles for 1.1 to 1.6 seconds before an icon replaces it.
        co_await platform::WaitRealSeconds(0.85f + Random::Range(0.25f, 0.75f));
        curr3D->Owner().SetActive(false);
    }
    Currency& curr = GetCurrency(type);
    // Icons and coins belong to this scene, as does this sequence: they cannot go first.
    const Ref<platform::Image> icon(icons.GetAvailableObject());
    icon->sprite = curr.Icon();
    icon->Owner().SetActive(true);
    icon->Owner().SetParent(floatingIconLayer.Get(), false);
    icon->Owner().SetLocalScale(curr.iconScale);
    FlightOf(flight)->icon = icon;
    icon->Owner().SetLocalPosition(curr3D ? VectorExtensions::WorldToCanvasPoint(
                                                curr3D->Owner().Position(), *canvas, cam.Get())
                                          : startPos.value_or(Vector3(0.0f)));

    // Without a coin, the icon first bursts up to 400 units in a random direction, taking about a
    // third of a second, then pauses briefly so that icons do not leave in step.
    if (!curr3D) {
        const Vector3 from = icon->Owner().LocalPosition();
        const platform::Vector2 u = Random::InsideUnitCircle();
        const Vector3 to(400.0f * u.x, 400.0f * u.y, 0.0f);
        float t = 0.0f;
        while (t < 1.0f) {
            t += 3.0f * Time::UnscaledDeltaTime();
            icon->Owner().SetLocalPosition(from + (to - from) * outBack.Evaluate(t));
            co_await platform::NextFrame();
        }
        co_await platform::WaitRealSeconds(Random::Range(0.1f, 0.45f));
    }

    // Read afresh because the burst has moved the icon. The flight takes about half a second to a
    // target fixed at the start, so it does not follow a counter that moves.
    const Vector3 from = icon->Owner().LocalPosition();
    float t = 0.0f;
    while (t < 1.0f) {
        t += 2.0f * Time::UnscaledDeltaTime();
        icon->Owner().SetLocalPosition(from + (targetPos - from) * inSine.Evaluate(t));
        co_await platform::NextFrame();
    }
    icon->Owner().SetActive(false);
    // Removed before crediting, so a listener that calls LandAllNow cannot credit this flight
    // again. The offset from data() turns the pointer into the iterator erase needs.
    if (Flight* landed = FlightOf(flight)) flying.erase(flying.begin() + (landed - flying.data()));
    UpdateCurrency(amount, type, false, false, source);
    Feedback::CoinLanded();
}

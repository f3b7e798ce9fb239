#pragma once

#include "framework/EventId.h"
#include "framework/Prelude.h"

namespace tuvo {

// A listener: `{this, &Shop::OnPaid}`. The method takes the payload as `const Value&`, or nothing.
using OnEvent = Delegate<void(const Value&)>;

// The listeners of one event. Each holds a place; a newcomer takes the place freed last, else a new one at the end.
class EventListenerList {
public:
    void Add(const OnEvent& listener);
    void Remove(const OnEvent& listener);
    std::vector<OnEvent> GetAllListeners() const;
    std::size_t Count() const { return m_places.size() - m_freed.size(); }

private:
    void Free(std::size_t place);

    std::vector<std::optional<OnEvent>> m_places;
    std::vector<std::size_t> m_freed;
};

// The channel by which features tell each other about changes. Main thread only.
class EventBus {
public:
    // A listener that is already there is not added again.
    void AddListener(int eventId, const OnEvent& listener);
    void RemoveListener(int eventId, const OnEvent& listener);

    // Calls, at once, those who listen at this moment. An exception ends the round and reaches the caller.
    void FireEvent(int eventId, const Value& eventData = {}) const;
    // Whether the event has ever had a listener.
    bool HasEvent(int eventId) const { return m_listenerMap.contains(eventId); }
    // Of all events together.
    std::size_t ListenerCount() const;

private:
    std::unordered_map<int, EventListenerList> m_listenerMap;
};

}  // namespace tuvo

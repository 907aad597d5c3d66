// The words event scenes are written in. A scene is a function that lists its
// steps in order, one line each:
//
//   s.Once([&] { s.Mode(4); s.Load("op"); });
//   s.Wait(60);
//   s.Message(&w.player.character);
//
// Each step owns the next counter of the scene's record. The steps are tested in
// their order and the first one that is not complete acts and ends the call, so
// exactly one step acts per world update; the steps after it only count their
// counters. Step forms:
//   Wait(N)            N frames
//   Once(f)            f() in one frame
//   For(N, f)          f(counter) in each of N frames (counter 0..N-1)
//   Until(f)           f() every frame until it returns 1 (the arrival frame
//                      included; "on arrival" actions test the return value)
//   Countdown()        while an earlier step's load of this counter is above 0
//   While(f)           while f(counter) returns 1: a step that ends on a
//                      condition of its own
//   Rewind(f)          f() in one frame, then every counter 0 and the scene
//                      idle again (done untouched): a scene that can rerun
// Words that make a whole step (Message, WalkNpc, PlayerWalks, PanTo) are Until
// steps with their call. Actions (Load, View, Sound, Music, Mode, Finish, ...)
// are used inside the steps' functions.
#pragma once

#include "story/scene_world.h"

class SceneSteps {
public:
    SceneSteps(EventScene& event, SceneWorld& world) : event_(event), world_(world) {}

    EventScene& Event() { return event_; }
    SceneWorld& World() { return world_; }

    // Step forms.
    void Wait(int frames) {
        int* c = Take();
        if (c != nullptr && *c < frames) Act(++*c);
    }
    template <class F>
    void Once(F actions) {
        int* c = Take();
        if (c == nullptr || *c >= 1) return;
        actions();
        Act(*c = 1);
    }
    template <class F>
    void For(int frames, F actions) {
        int* c = Take();
        if (c == nullptr || *c >= frames) return;
        actions(*c);
        Act(++*c);
    }
    template <class F>
    void Until(F call) {
        int* c = Take();
        if (c == nullptr || *c >= 1) return;
        *c = call() == 1 ? 1 : 0;
        Act(*c);
    }
    void Countdown() {
        int* c = Take();
        if (c != nullptr && *c > 0) Act(--*c);
    }
    template <class F>
    void While(F condition) {
        int* c = Take();
        if (c != nullptr && condition(*c) == 1) Act(*c);
    }
    template <class F>
    void Rewind(F actions) {
        if (Take() == nullptr) return;
        actions();
        for (int& counter : event_.stepCounter) counter = 0;
        event_.state = kSceneIdle;
        Act(0);
    }
    // The counter of the step after the one acting now, for a step that loads
    // a Countdown.
    int& NextCounter() { return event_.stepCounter[next_ < kSceneCounterCount ? next_ : kSceneCounterCount - 1]; }

    // Whole steps.
    void Message(int* result);  // until the message run ends
    void WalkNpc(int kind, int x, int y, int speed, int facing);
    void PlayerWalks(int x, int y, int speed, int facing);
    void PanTo(int x, int y, int speed);

    // Actions.
    void Load(const char* label);  // the event file, positioned on label
    void View(int x, int y);       // the camera focus
    void ViewOn(const Npc& npc);
    void Sound(int n);             // the player's sound request n, unless it runs
    void Music(int track);
    void MusicOff();
    void MusicFades(int frames);
    void Mode(int fadeMode);
    void PutPlayer(int x, int y, int facing);
    void PutNpc(int kind, int x, int y, int facing);
    void EnterRoom(int mapId);     // the room is loaded and its characters, enemies and objects placed
    // eventAnims[0] on sheet, sized by sizeClass, cells 0..lastCell at rate;
    // returns it with its length in total, not yet shown (remaining untouched).
    Animator& StartAnimation(int sheet, int sizeClass, int lastCell, float rate);
    // The same, centred on a box (x, y, width, height) in world pixels.
    Animator& StartAnimationOn(int sheet, int sizeClass, int lastCell, float rate, int x, int y, int width,
                               int height);
    void ShowGimmick(int number, int instance);
    void Finish();  // done 1, state finished

private:
    int* Take() {
        if (acted_ || next_ >= kSceneCounterCount) {
            ++next_;
            return nullptr;
        }
        return &event_.stepCounter[next_++];
    }
    void Act(int) { acted_ = true; }

    EventScene& event_;
    SceneWorld& world_;
    int next_ = 0;
    bool acted_ = false;
};

// The steps of scene k (0..15).
void RunScene(int number, SceneSteps& s);

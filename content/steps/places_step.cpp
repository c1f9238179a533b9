// The background of every place, in every light that screens ask for.
#include "content/art/places.h"
#include "content/builder/plan.h"

namespace Orvane::Content {

void PlacesStep(const Sources&, Plan& plan) {
    for (const Place place : AllPlaces())
        for (const Light light : {Light::Noon, Light::Evening, Light::Night})
            if (light == Light::Noon || place < Place::SoccerLoad)
                plan.AddPicture(Category::Bg,
                                fmt::format("background_{:03}{:02}", static_cast<int>(place), static_cast<int>(light)),
                                DrawPlace(place, light).Document(PlaceSize), {.opaque = true});
}

}  // namespace Orvane::Content

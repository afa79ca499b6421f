#pragma once
// Everything the screens need from the computation core.

#include "benefits/core/editions/chosen_edition.hpp"
#include "benefits/core/records/benefit_report.hpp"
#include "benefits/core/records/personal_data.hpp"
#include "benefits/core/records/records.hpp"
#include "benefits/core/records/wage_backup.hpp"
#include "benefits/core/records/wage_file.hpp"

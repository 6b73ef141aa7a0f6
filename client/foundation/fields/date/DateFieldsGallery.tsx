import { useState } from 'react';
import { bilingualName } from '../../i18n/languages';
import { useLocale } from '../../i18n/useLocale';
import { useLocalToday } from '../../locale/dates/useLocalToday';
import { GalleryItem, GallerySection } from '../gallery/GallerySection';
import { DateField } from './DateField';
import { DateRangeField } from './DateRangeField';
import type { DayRange } from './quickRanges';

const shownRange = (range: DayRange | null) => (range === null ? '' : `${range.start} … ${range.end}`);

/** The date fields on the gallery page, each in its main settings; sample labels as a screen would pass them. */
export function DateFieldsGallery() {
  const { locale } = useLocale();
  const today = useLocalToday();
  const label = (english: string, arabic: string) => bilingualName(english, arabic, locale);
  const [plain, setPlain] = useState('');
  const [bounded, setBounded] = useState('2024-12-31');
  const [birth, setBirth] = useState('');
  const [saturday, setSaturday] = useState('');
  const [range, setRange] = useState<DayRange | null>(null);
  const [paid, setPaid] = useState<DayRange | null>({ start: '2024-12-01', end: '2024-12-31' });

  return (
    <GallerySection title="Date fields">
      <GalleryItem caption="Date field" value={plain}>
        <DateField label={label('Visit date', 'تاريخ الزيارة')} value={plain} onChange={setPlain} />
      </GalleryItem>
      <GalleryItem caption="Between 1 Dec 2024 and 31 Jan 2025" value={bounded}>
        <DateField label={label('Payment date', 'تاريخ الدفع')} value={bounded} onChange={setBounded} min="2024-12-01" max="2025-01-31" />
      </GalleryItem>
      <GalleryItem caption="Birth date: years view, up to today" value={birth}>
        <DateField label={label('Birth date', 'تاريخ الميلاد')} value={birth} onChange={setBirth} birthDate />
      </GalleryItem>
      <GalleryItem caption="Week from Saturday, today in Asia/Baghdad" value={saturday}>
        <DateField label={label('Starts on', 'يبدأ في')} value={saturday} onChange={setSaturday} weekStart={6} timeZone="Asia/Baghdad" />
      </GalleryItem>
      <GalleryItem caption="Date range" value={shownRange(range)}>
        <DateRangeField value={range} onChange={setRange} />
      </GalleryItem>
      <GalleryItem caption="Date range, never after today" value={shownRange(paid)}>
        <DateRangeField label={label('Paid', 'تاريخ الدفع')} value={paid} onChange={setPaid} max={today} />
      </GalleryItem>
    </GallerySection>
  );
}

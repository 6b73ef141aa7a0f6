import * as DropdownMenu from '@radix-ui/react-dropdown-menu';
import { useState } from 'react';
import { useLocale } from '../../../foundation/i18n/useLocale';
import { usePractitionerChoices } from './usePractitionerChoices';

export interface PractitionerMenuProps {
  readonly disabled: boolean;
  readonly onChoose: (practitionerId: string | null) => void;
}

/** "Set practitioner": today's doctors on the current branch, and "No practitioner". */
export function PractitionerMenu({ disabled, onChoose }: PractitionerMenuProps) {
  const { t, dir } = useLocale();
  const [open, setOpen] = useState(false);
  const choices = usePractitionerChoices(open);
  return (
    <DropdownMenu.Root open={open} onOpenChange={setOpen} dir={dir}>
      <DropdownMenu.Trigger className="button tool-quiet" disabled={disabled}>
        {t('patientTools.bulk.practitioner')}
      </DropdownMenu.Trigger>
      <DropdownMenu.Portal>
        <DropdownMenu.Content className="tool-popover" align="start" sideOffset={4}>
          {choices.loading && <DropdownMenu.Label className="tool-dialog__hint">{t('patientTools.loading')}</DropdownMenu.Label>}
          {choices.failed && <DropdownMenu.Label className="tool-dialog__error">{t('patientTools.bulk.doctorsFailed')}</DropdownMenu.Label>}
          {choices.doctors.map((doctor) => (
            <DropdownMenu.Item key={doctor.id} className="tool-menu__item" onSelect={() => onChoose(doctor.id)}>
              <span dir="auto">{doctor.name}</span>
            </DropdownMenu.Item>
          ))}
          <DropdownMenu.Separator />
          <DropdownMenu.Item className="tool-menu__item" onSelect={() => onChoose(null)}>
            {t('patientTools.bulk.noPractitioner')}
          </DropdownMenu.Item>
        </DropdownMenu.Content>
      </DropdownMenu.Portal>
    </DropdownMenu.Root>
  );
}
